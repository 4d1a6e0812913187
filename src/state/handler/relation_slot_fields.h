#pragma once
// Relation working slots X, Y, YY, Z, ZZ, T and L, and the independence fields.
#include "state/shared_array.h"

struct RelationSlotFields {
    // Relation slot X: key, working copy (a new 18-entry array), the row's own array.
    int RPlayerIDX = 0;
    IntArray relationsIDX, relationsDataX;
    // Relation slot Y: key, working copy (a new 18-entry array), the row's own array.
    int RPlayerIDY = 0;
    IntArray relationsIDY, relationsDataY;
    // Relation slot YY: key, working copy (a new 18-entry array), the row's own array.
    int RPlayerIDYY = 0;
    IntArray relationsIDYY, relationsDataYY;
    // Relation slot Z: key, working copy (a new 18-entry array), the row's own array.
    int RPlayerIDZ = 0;
    IntArray relationsIDZ, relationsDataZ;
    // Relation slot ZZ: key, working copy (a new 18-entry array), the row's own array.
    int RPlayerIDZZ = 0;
    IntArray relationsIDZZ, relationsDataZZ;
    // Relation slot T: key, working copy (a new 18-entry array), the row's own array.
    int RPlayerIDT = 0;
    IntArray relationsIDT, relationsDataT;
    // Relation slot L: key, working copy (a new 18-entry array), the row's own array.
    int RPlayerIDL = 0;
    IntArray relationsIDL, relationsDataL;
    // Independence: the arguments of giveIndependence and its loop fields.
    int independenceOwnerCountry = 0, independenceTargetCountryID = 0, independenceZID = 0, selectedCountryIDA = 0,
        selectedCountryIDB = 0, selectedCountryIDC = 0;
    IntArray countryStatusZ;
};
