#pragma once

#include <string>
#include <vector>

namespace fpcli {

using Words = std::vector<std::string>;

int CmdFrame(const Words& words);
int CmdDecode(const Words& words);
int CmdSend(const Words& words);
int CmdStatus(const Words& words);
int CmdRun(const Words& words);
int CmdPrint(const Words& words);
int CmdGenerate(const Words& words);
int CmdReplay(const Words& words);
int CmdFmRead(const Words& words);

}  // namespace fpcli
