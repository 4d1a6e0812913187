#pragma once
// A save manager on a temporary data folder, with the handler and the record store wired as the
// game scene wires them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/small_file.h"
#include "state/database.h"
#include "state/json_form.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"
#include "world/map.h"

class StateFixture : public ::testing::Test {
protected:
    StateFixture() {
        handler.db = &db;
        handler.countryName = &Map::CountryText;
    }

    std::filesystem::path saveFile() const { return folder / SaveManager::kFileName; }

    std::string fileText() const {
        std::error_code ec;
        return engine::readSmallFile(saveFile(), ec);
    }

    // The document the file holds now.
    SaveData fileDocument() const {
        SaveData document;
        std::string error;
        EXPECT_TRUE(parseSaveData(fileText(), document, error)) << error;
        return document;
    }

    static IntArray byCountry(int value = 0) { return IntArray(std::vector<int>(18, value)); }

    engine::testing::TempFolder folder;
    engine::testing::RecordingLog log;
    SaveManager saves{folder.path(), log};
    Zimo_Handler handler;
    Database db{saves, handler};
};
