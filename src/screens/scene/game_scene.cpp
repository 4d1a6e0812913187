/*
 * Builds the game's scene and keeps the state its screens share. buildGameScene creates the
 * objects in a fixed order, points the handler and the ScreenContext at the members of
 * GameScene::State, and only then builds the screens, which are handed that context. Later code
 * gets back to the state through gameSceneOf.
 */
#include "screens/scene/game_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "map/control_map.h"
#include "map/generate_ui_mesh.h"
#include "news/sound_manager.h"
#include "screens/maintenance/screenshot_manager.h"
#include "screens/news/show_game_news_economy.h"
#include "screens/scene/advert_controller.h"
#include "screens/scene/screen_table.h"
#include "screens/start/show_game_start_screen.h"
#include "state/configuration.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "text/language.h"
#include "text/menu_select_language.h"
#include "turn/pass_turn_process.h"
#include "world/map.h"
#include "world/start_new_game.h"

// Owns what the context and the handler reach through plain pointers, so it has to outlive their
// use of them. The record store starts null because it needs the handler, which buildGameScene
// supplies.
struct GameScene::State {
    explicit State(engine::Engine& engine)
        : saves(engine.services().application().dataFolder(), engine.log()),
          config(Configuration::load(engine.resources(), engine.services().application().dataFolder(), engine.log())),
          server(std::make_unique<RecordingServerRequests>()) {}

    SaveManager saves;
    Configuration config;
    std::unique_ptr<Database> db;
    std::unique_ptr<ServerRequests> server;
    ScreenContext context;
};

GameScene::GameScene(engine::Engine& engine) : state_(std::make_shared<State>(engine)) {}

ScreenContext& GameScene::context() { return state_->context; }

ServerRequests& GameScene::server() { return *state_->server; }

void GameScene::onUpdate() { state_->server->poll(); }

void GameScene::useServer(std::unique_ptr<ServerRequests> server) {
    // The assignment destroys the previous requests object, so the handler's plain pointer to it
    // has to be replaced in the same call. Before the scene is wired the context has no handler,
    // and buildGameScene sets the pointer later.
    state_->server = std::move(server);
    if (state_->context.handler) state_->context.handler->server = state_->server.get();
}

// The lookup goes by object name, so the text must match the name buildGameScene gives the object.
GameScene* gameSceneOf(engine::Scene& scene) {
    engine::GameObject* object = scene.find("GameScene");
    return object ? object->getComponent<GameScene>() : nullptr;
}

namespace {

// What one run of the game starts from, whatever an earlier scene of the process left.
void resetRunState() {
    // These are statics, which outlive a scene; without the reset a second scene would start with
    // the progress of the last one.
    StartNewGame::shownProgress = 0;
    StartNewGame::progressBar = 0;
    PassTurnProcess::shownProgress = 0;
    PassTurnProcess::progressBar = 0;
    PassTurnProcess::runUpdate = false;
}

void buildMap(engine::GameObject& mainScreen, ScreenContext& context) {
    engine::GameObject& map = mainScreen.createChild("Map");
    map.addComponent<GenerateUIMesh>(*context.handler);
    map.addComponent<ControlMap>();
    context.map = &map;
}

}  // namespace

void buildGameScene(engine::Scene& scene) {
    resetRunState();
    engine::GameObject& root = scene.root();
    Zimo_Handler& handler = root.createChild("Zimo_Handler").addComponent<Zimo_Handler>();
    GameScene& game = root.createChild("GameScene").addComponent<GameScene>(scene.engine());
    GameScene::State& state = *game.state_;
    // Made here and not in State's constructor, since it takes the handler as well as the save
    // manager.
    state.db = std::make_unique<Database>(state.saves, handler);

    Language& language = root.createChild("Language").addComponent<Language>();
    language.handler = &handler;
    language.saveManager = &state.saves;
    SoundManager& sound = root.createChild("SoundManager").addComponent<SoundManager>();
    sound.saveManager = &state.saves;
    root.createChild("ScreenShotManager").addComponent<ScreenShotManager>(state.config);

    handler.db = state.db.get();
    handler.language = &language;
    handler.server = state.server.get();
    handler.countryName = &Map::CountryText;

    ScreenContext& context = state.context;
    context.handler = &handler;
    context.language = &language;
    context.saves = &state.saves;
    context.db = state.db.get();
    context.config = &state.config;
    context.rows = &screenTable();
    context.errorPopup = errorPopupLink();

    engine::GameObject& screens = root.createChild("Screens");
    screens.rect().stretch();
    // The context's object list fills as the loop runs: while a row is being built, the entries of
    // later rows are not set yet.
    for (const ScreenRow& row : screenTable()) {
        engine::GameObject& object = screens.createChild(std::string(row.objectName));
        object.rect().stretch();
        object.setActive(false);
        context.objects[indexOf(row.id)] = &object;
        // Before the row's own build, so that the map becomes the first child and the main
        // screen's content comes after it.
        if (row.id == ScreenId::showGameMainScreen) buildMap(object, context);
        row.build(object, context);
    }

    // These links wait until the loop is over, when both the start screen and the language picker
    // have their components.
    engine::GameObject* start = context.object(ScreenId::showGameStartScreen);
    handler.showGameStartScreen = start;
    auto* picker = context.object(ScreenId::menuSelectLanguage)->getComponent<menuSelectLanguage>();
    picker->showGameStartScreen = start;
    picker->startScreenReloadScreen = &start->getComponent<showGameStartScreen>()->reloadScreen;

    // After the screens, so an advert a screen asks for in a frame is served in that frame.
    root.createChild("AdvertController").addComponent<AdvertController>().newsPageReload =
        &showGameNewsEconomy::reloadScreen;
}
