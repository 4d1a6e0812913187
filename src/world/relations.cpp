#include "world/relations.h"

#include "state/functions.h"

int Relations::EgyptRelationsBahrain() { return 8; }

int Relations::EgyptRelationsCyprus() { return 8; }

int Relations::EgyptRelationsIran(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::EgyptRelationsIraq() { return Functions::generateNum(9, 7); }

int Relations::EgyptRelationsIsrael(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::EgyptRelationsJordan() { return Functions::generateNum(10, 7); }

int Relations::EgyptRelationsKuwait() { return Functions::generateNum(9, 7); }

int Relations::EgyptRelationsLebanon() { return 8; }

int Relations::EgyptRelationsOman() { return 8; }

int Relations::EgyptRelationsPalestine() { return Functions::generateNum(9, 7); }

int Relations::EgyptRelationsQatar() { return 7; }

int Relations::EgyptRelationsSaudiArabia() { return Functions::generateNum(10, 9); }

int Relations::EgyptRelationsSyria() { return Functions::generateNum(9, 6); }

int Relations::EgyptRelationsTurkey(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::EgyptRelationsUAE() { return Functions::generateNum(10, 9); }

int Relations::EgyptRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::BahrainRelationsCyprus() { return 7; }

int Relations::BahrainRelationsIran(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::BahrainRelationsIraq() { return 7; }

int Relations::BahrainRelationsIsrael() { return Functions::generateNum(9, 7); }

int Relations::BahrainRelationsJordan() { return 7; }

int Relations::BahrainRelationsKuwait() { return 7; }

int Relations::BahrainRelationsLebanon() { return 7; }

int Relations::BahrainRelationsPalestine() { return 7; }

int Relations::BahrainRelationsOman() { return 7; }

int Relations::BahrainRelationsQatar(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::BahrainRelationsSaudi() { return Functions::generateNum(10, 9); }

int Relations::BahrainRelationsSyria(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::BahrainRelationsTurkey() { return Functions::generateNum(9, 8); }

int Relations::BahrainRelationsUAE() { return 8; }

int Relations::BahrainRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::CyprusRelationsIran() { return Functions::generateNum(9, 8); }

int Relations::CyprusRelationsIraq() { return 7; }

int Relations::CyprusRelationsIsrael() { return Functions::generateNum(10, 8); }

int Relations::CyprusRelationsJordan() { return Functions::generateNum(9, 8); }

int Relations::CyprusRelationsKuwait() { return 7; }

int Relations::CyprusRelationsLebanon() { return Functions::generateNum(9, 8); }

int Relations::CyprusRelationsOman() { return Functions::generateNum(9, 8); }

int Relations::CyprusRelationsPalestine() { return 7; }

int Relations::CyprusRelationsQatar() { return Functions::generateNum(9, 8); }

int Relations::CyprusRelationsSaudi() { return Functions::generateNum(9, 8); }

int Relations::CyprusRelationsSyria() { return Functions::generateNum(9, 8); }

int Relations::CyprusRelationsTurkey(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::CyprusRelationsUAE() { return 7; }

int Relations::CyprusRelationsYemen() { return 7; }

int Relations::IranRelationsIraq(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsIsrael(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsJordan(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsKuwait(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsLebanon() { return Functions::generateNum(10, 9); }

int Relations::IranRelationsOman() { return Functions::generateNum(9, 8); }

int Relations::IranRelationsPalestine() { return Functions::generateNum(10, 9); }

int Relations::IranRelationsQatar() { return Functions::generateNum(10, 9); }

int Relations::IranRelationsSaudi(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsSyria() { return Functions::generateNum(10, 9); }

int Relations::IranRelationsTurkey(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsUAE(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IranRelationsYemen() { return Functions::generateNum(10, 8); }

int Relations::IraqRelationsIsrael(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsJordan(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsKuwait(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsLebanon() { return Functions::generateNum(10, 8); }

int Relations::IraqRelationsOman() { return 7; }

int Relations::IraqRelationsPalestine() { return Functions::generateNum(9, 8); }

int Relations::IraqRelationsQatar(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsSaudi(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsSyria(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsTurkey(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsUAE(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IraqRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsJordan(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsKuwait(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsLebanon(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsOman(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsPalestine(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsQatar(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsSaudi(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsSyria(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsTurkey(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::IsraelRelationsUAE() { return Functions::generateNum(9, 6); }

int Relations::IsraelRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsKuwait(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsLebanon(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsOman(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsPalestine(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsQatar(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsSaudi() { return Functions::generateNum(10, 8); }

int Relations::JordanRelationsSyria(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsTurkey(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::JordanRelationsUAE() { return Functions::generateNum(9, 8); }

int Relations::JordanRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::KuwaitRelationsLebanon() { return 7; }

int Relations::KuwaitRelationsOman() { return Functions::generateNum(9, 7); }

int Relations::KuwaitRelationsPalestine() { return 7; }

int Relations::KuwaitRelationsQatar(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::KuwaitRelationsSaudi(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::KuwaitRelationsSyria() { return Functions::generateNum(9, 6); }

int Relations::KuwaitRelationsTurkey() { return Functions::generateNum(9, 7); }

int Relations::KuwaitRelationsUAE() { return Functions::generateNum(10, 9); }

int Relations::KuwaitRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsOman() { return 7; }

int Relations::LebanonRelationsPalestine() { return Functions::generateNum(10, 7); }

int Relations::LebanonRelationsQatar(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsSaudi(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsSyria(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsTurkey(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsUAE(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::LebanonRelationsYemen() { return Functions::generateNum(10, 7); }

int Relations::OmanRelationsPalestine() { return Functions::generateNum(9, 8); }

int Relations::OmanRelationsQatar(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::OmanRelationsSaudi(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::OmanRelationsSyria() { return 7; }

int Relations::OmanRelationsTurkey() { return 7; }

int Relations::OmanRelationsUAE(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::OmanRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::PalestineRelationsQatar() { return Functions::generateNum(9, 8); }

int Relations::PalestineRelationsSaudi(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::PalestineRelationsSyria(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::PalestineRelationsTurkey() { return Functions::generateNum(10, 8); }

int Relations::PalestineRelationsUAE(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::PalestineRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::QatarRelationsSaudi(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::QatarRelationsSyria(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::QatarRelationsTurkey() { return Functions::generateNum(10, 9); }

int Relations::QatarRelationsUAE(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::QatarRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::SaudiRelationsSyria(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::SaudiRelationsTurkey() { return Functions::generateNum(9, 7); }

int Relations::SaudiRelationsUAE() { return Functions::generateNum(10, 9); }

int Relations::SaudiRelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::SyriaRelationsTurkey(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::SyriaRelationsUAE(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}

int Relations::SyriaRelationsYemen() { return Functions::generateNum(9, 8); }

int Relations::TurkeyRelationsUAE() { return Functions::generateNum(9, 7); }

int Relations::TurkeyRelationsYemen() { return 7; }

int Relations::UAERelationsYemen(int difficultySelectedMax, int difficultySelectedMin) {
    return Functions::generateNum(difficultySelectedMax, difficultySelectedMin);
}
