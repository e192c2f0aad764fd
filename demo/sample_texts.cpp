/*
 * Provides the one fixed sample paragraph.
 */
#include "demo/sample_texts.h"

namespace fpdemo {

// Returns a pointer to a string literal, which lives for the whole program, so callers may keep it
// without copying. The text repeats the same passage and is joined from adjacent literals at
// compile time.
const char* SampleParagraph() {
    return "Drukarka fiskalna rejestruje sprzedaż, drukuje paragony i faktury, a dane "
           "każdego dokumentu zapisuje w pamięci chronionej. Raport dobowy podsumowuje "
           "sprzedaż dnia w podziale na stawki podatku i zapisuje ją w pamięci fiskalnej, "
           "której nie można skasować. Wydruki niefiskalne służą do drukowania dowolnych "
           "informacji: potwierdzeń transakcji kartą, kuponów rabatowych, biletów i "
           "raportów. Drukarka fiskalna rejestruje sprzedaż, drukuje paragony i faktury, a "
           "dane każdego dokumentu zapisuje w pamięci chronionej. Raport dobowy podsumowuje "
           "sprzedaż dnia w podziale na stawki podatku i zapisuje ją w pamięci fiskalnej, "
           "której nie można skasować. Wydruki niefiskalne służą do drukowania dowolnych "
           "informacji: potwierdzeń transakcji kartą, kuponów rabatowych, biletów i "
           "raportów. Drukarka fiskalna rejestruje sprzedaż, drukuje paragony i faktury, a "
           "dane każdego dokumentu zapisuje w pamięci chronionej. Raport dobowy podsumowuje "
           "sprzedaż dnia w podziale na stawki podatku i za";
}

}  // namespace fpdemo
