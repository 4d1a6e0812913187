#pragma once
// The generals a country may put in command (GeneralsX, GeneralsY), by the surname their name
// text gives; 0 is none. The battle rules look them up in their bonus tables.
namespace General {
enum : int {
    None = 0,
    Mansour = 1,
    Haddad = 2,
    Farouk = 3,
    Nasser = 4,
    Aziz = 5,
    Kaya = 6,
    Rahimi = 7,
    AlHarbi = 8,
    Khoury = 9,
    Tehrani = 10,
    Demir = 11,
    Saeed = 12,
    Jaber = 13,
    Saleh = 14,
    Qasim = 15,
    Zaki = 16,
    Shapiro = 17,
    Petrou = 18,
    Said = 19,
    AlThani = 20,
    AlSaid = 21,
    Obeid = 22,
    Yilmaz = 23,
    Darwish = 24,
};
}  // namespace General
