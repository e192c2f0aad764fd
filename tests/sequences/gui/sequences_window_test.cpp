#include "tests/sequences/gui/sequences_fixture.h"
