// The menus on the real game scene: the main menu's lines for the progress
// stored, the totals, the way back to the same attempt, a level line
// starting its level, the reset question with either answer, and the retry
// control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/dialog/dialog.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/software_target.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"
#include "game/camera_fade.h"
#include "game/in_game_menu.h"
#include "game/progress_store.h"
#include "game_scene_run.h"
#include "player/player_mover.h"

namespace nal {
namespace {

constexpr int kFurthest = 20;  // a plain regular level, far from the last five

struct MenuLine {
    std::string text;
    int row = 0;
    int column = 0;
    bool clickable = false;
};

class Menu : public test::GameSceneRun {
  protected:
    HeadlessDialog dialog;
    Input input;  // events reach the scene only through step()
    InGameMenu* menu = nullptr;

    // The game scene as GameSceneRun opens it, with a dialog that answers.
    void open_scene(std::optional<std::int32_t> preset = std::nullopt) {
        Services services;
        services.settings = &settings;
        services.display = &display;
        services.dialog = &dialog;
        services.input = &input;
        scene = std::make_unique<Scene>("Game", services);
        scene->add_system<PhysicsWorld>();
        scene->add_system<UiSystem>(*scene);
        build_game_scene(*scene);
        game = scene->find("Level")->get_component<Game>();
        if (preset) game->current_level = *preset;
        menu = scene->find("InGameMenu")->get_component<InGameMenu>();
    }

    // Level 0's player comes late in its opening; the menus need only the
    // attempt to run.
    bool run_until_in_game() {
        return run_until([this] { return game->inGame; });
    }

    std::string T(const char* key) const { return game->language->GetText(key); }

    bool menu_open() const { return game->paused && scene->find("MainMenuCanvas") != nullptr; }

    // From menuAction to the open menu: the 2 s wait, then the frame that
    // builds the lines.
    void open_menu() {
        menu->menuAction();
        ASSERT_TRUE(run_until([this] { return menu_open(); }, 200));
    }

    // The lines of the open menu, by the rows and columns their places give.
    std::vector<MenuLine> lines() const {
        std::vector<MenuLine> out;
        GameObject* container = menu->ScrollViewContainer.get();
        EXPECT_NE(container, nullptr);
        if (container == nullptr) return out;
        const float w = menu->ScrollViewContent.get()->width();
        for (const auto& child : container->children()) {
            if (!child->active_self()) continue;  // an earlier menu's, being removed
            const Vec3 p = child->transform().local_position();
            MenuLine line;
            line.text = child->get_component<Text>()->text;
            line.row = static_cast<int>(std::lround(p.y / -70.0f));
            line.column = static_cast<int>(std::lround((p.x + w / 3.0f) / (w / 3.0f)));
            const UiButton* button = child->find_child("ButtonButton")->get_component<UiButton>();
            line.clickable = button->enabled() && button->click_action_count() > 0;
            EXPECT_FLOAT_EQ(p.z, -8.0f) << line.text;
            out.push_back(line);
        }
        return out;
    }

    // Every line as "row:column text", for failure messages.
    std::string dump() const {
        std::string out;
        for (const MenuLine& l : lines())
            out += "\n" + std::to_string(l.row) + ":" + std::to_string(l.column) + " " + l.text;
        return out;
    }

    std::optional<MenuLine> line_with(const std::string& text) const {
        for (const MenuLine& l : lines())
            if (l.text == text) return l;
        return std::nullopt;
    }

    std::string level_line(int i) const {
        return "$ " + T("level") + " = " + std::to_string(i) + " >";
    }
    std::string chapter_line(int n) const {
        return "// " + T("chapter") + " = " + std::to_string(n);
    }

    void click_line(const std::string& text) {
        for (const auto& child : menu->ScrollViewContainer.get()->children())
            if (child->active_self() && child->get_component<Text>()->text == text) {
                child->find_child("ButtonButton")->get_component<UiButton>()->click();
                return;
            }
        ADD_FAILURE() << "no line " << text;
    }

    // One frame with the input queued so far, as the engine begins one.
    void step() {
        input.begin_frame();
        frame();
        input.begin_frame();  // nothing lingers into later frames
    }
    void key(Key k) {
        input.queue_key(k);
        step();
    }

    UiButton& button(const char* name) const {
        return *scene->find(name)->get_component<UiButton>();
    }
};

// Where each level's two lines go: chapter 0 fills rows of three from row 9
// (after six empty rows, a spacer, the title and a spacer); a later chapter
// starts with two spacers, its title and a spacer.
TEST_F(Menu, ListsEveryLevelReachedInRowsOfThreePerChapter) {
    struct Case {
        int stored_progress;
        std::vector<MenuLine> expected;  // level lines, as (level, row, column)
        int chapter_one_title_row;       // -1: no chapter 1 listed
        int last_listed;
    };
    std::vector<MenuLine> zero = {{"0", 9, 0}};
    std::vector<MenuLine> fifteen;
    for (int i = 0; i <= 13; ++i) fifteen.push_back({std::to_string(i), 9 + 3 * (i / 3), i % 3});
    fifteen.push_back({"14", 28, 0});
    fifteen.push_back({"15", 28, 1});
    const std::vector<Case> cases = {{0, zero, -1, 0}, {15, fifteen, 26, 15}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored_progress);
        settings.set_int(stored_key::current_level, c.stored_progress);
        open_scene(c.stored_progress);
        ASSERT_TRUE(run_until_in_game());
        ASSERT_EQ(game->levels[13]->part_no, 0);
        ASSERT_EQ(game->levels[14]->part_no, 1);
        open_menu();

        const auto title0 = line_with(chapter_line(0));
        ASSERT_TRUE(title0);
        EXPECT_EQ(title0->row, 7);
        EXPECT_EQ(title0->column, 1);
        const auto title1 = line_with(chapter_line(1));
        EXPECT_EQ(title1.has_value(), c.chapter_one_title_row >= 0);
        if (title1) {
            EXPECT_EQ(title1->row, c.chapter_one_title_row);
        }

        for (const MenuLine& e : c.expected) {
            const int i = std::stoi(e.text);
            const auto level = line_with(level_line(i));
            ASSERT_TRUE(level) << "level " << i;
            EXPECT_EQ(level->row, e.row) << "level " << i;
            EXPECT_EQ(level->column, e.column) << "level " << i;
            EXPECT_TRUE(level->clickable);
            // The result sits right under its level line; none is stored.
            const std::vector<MenuLine> all = lines();
            const auto result = std::find_if(all.begin(), all.end(), [&](const MenuLine& l) {
                return l.row == e.row + 1 && l.column == e.column;
            });
            ASSERT_NE(result, all.end()) << "level " << i;
            EXPECT_EQ(result->text, "// <no_data>");
            EXPECT_FALSE(result->clickable);
        }
        EXPECT_FALSE(line_with(level_line(c.last_listed + 1))) << "beyond the stored progress";
    }
}

TEST_F(Menu, TheFootOfTheListFollowsTheLastLevel) {
    open_scene();
    ASSERT_TRUE(run_until_in_game());
    open_menu();
    // Level 0's result is on row 10, then a spacer; three spacers follow.
    const auto title =
        line_with("/* " + T("language_change_title") + T("current_language") + "  */");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->row, 15);
    struct Expected {
        std::string text;
        int row, column;
        bool clickable;
    };
    const std::vector<Expected> foot = {
        {"$ English >", 17, 1, true},
        {"$ English + Sub >", 17, 0, true},
        {"$ Fran\xc3\xa7"
         "ais >",
         17, 2, true},
        {"$ " + T("reset_game") + " >", 23, 1, true},
        {T("footer_a"), 26, 1, false},
        {T("footer_b"), 27, 1, false},
        {T("footer_c"), 28, 1, false},
        {kAuthorSiteAddress, 30, 1, false},
        {kCollaborationSiteAddress, 31, 1, false},
    };
    for (const Expected& e : foot) {
        const auto l = line_with(e.text);
        ASSERT_TRUE(l) << e.text << dump();
        EXPECT_EQ(l->row, e.row) << e.text;
        EXPECT_EQ(l->column, e.column) << e.text;
        EXPECT_EQ(l->clickable, e.clickable) << e.text;
    }
    EXPECT_EQ(menu->line, 33);
    // The top band, then 70 a row down to the end of the last one.
    EXPECT_FLOAT_EQ(menu->ScrollViewContent.get()->height(), 64.0f + 33.0f * 70.0f);
}

TEST_F(Menu, ShowsStoredTriesAndBestTimesAndTheTotals) {
    settings.set_int(stored_key::current_level, 5);
    settings.set_int(stored_key::level_try(4), 4);
    settings.set_float(stored_key::level_best_time(4), 1500.0f);
    settings.set_int(stored_key::level_try(3), 2);  // tries but no exit yet
    settings.set_float(stored_key::iteration_time, 61005.0f);
    settings.set_float(stored_key::total_time, 1500.0f);
    settings.set_int(stored_key::iterations, 7);
    open_scene(5);
    ASSERT_TRUE(run_until_playing());
    open_menu();

    const auto result4 = line_with("// 4-1.500;");
    ASSERT_TRUE(result4);
    EXPECT_EQ(result4->row, line_with(level_line(4))->row + 1);
    EXPECT_EQ(result4->column, 1);
    const auto level3 = line_with(level_line(3));
    ASSERT_TRUE(level3);
    int no_data_under_3 = 0;
    for (const MenuLine& l : lines())
        if (l.row == level3->row + 1 && l.column == level3->column && l.text == "// <no_data>")
            ++no_data_under_3;
    EXPECT_EQ(no_data_under_3, 1);

    EXPECT_EQ(scene->find("GoToGame")->get_component<Text>()->text, "$ " + T("go_to_game") + " >");
    EXPECT_EQ(scene->find("MenuIterationTimeText")->get_component<Text>()->text,
              "$ " + T("iteration") + " = 1.1.005");
    EXPECT_EQ(scene->find("MenuTotalTimeText")->get_component<Text>()->text,
              "$ " + T("total") + " = 7-1.500");
}

TEST_F(Menu, TheTrailerChapterGetsItsTitle) {
    open_scene();
    frame();  // start-up numbers the levels
    const std::int32_t trailer = game->regular_level_count();
    ASSERT_EQ(game->levels[static_cast<std::size_t>(trailer)]->part_no, 8);
    settings.set_int(stored_key::current_level, trailer);
    open_scene(trailer);
    ASSERT_TRUE(run_until_in_game());
    open_menu();
    const auto title = line_with(chapter_line(8));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->column, 1);
    const auto level = line_with(level_line(trailer));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->row, title->row + 2);
    EXPECT_EQ(level->column, 0);
}

TEST_F(Menu, OpeningAgainRebuildsTheLinesFromScratch) {
    open_scene();
    ASSERT_TRUE(run_until_in_game());
    open_menu();
    const std::size_t first = lines().size();
    ASSERT_GT(first, 0u);
    const float width = menu->ScrollViewContent.get()->width();
    button("GoToGame").click();
    ASSERT_TRUE(run_until([this] { return !game->paused; }, 150));
    open_menu();
    EXPECT_EQ(lines().size(), first);
    EXPECT_EQ(menu->ScrollViewContainer.get()->children().size(), first)
        << "the earlier lines are gone";
    EXPECT_FLOAT_EQ(menu->ScrollViewContent.get()->width(), width) << "columns keep their places";
}

TEST_F(Menu, TheBackButtonResumesTheSameAttemptWithItsTimeFrozen) {
    settings.set_int(stored_key::current_level, kFurthest);
    open_scene(kFurthest);
    ASSERT_TRUE(run_until_playing());
    GameObject* root = game->circuit_manager_instance.get();
    ASSERT_NE(root, nullptr);

    button("MenuButton").click();
    // The game keeps playing under the fade-out for 2 s.
    for (int i = 0; i < 50; ++i) frame();
    EXPECT_FALSE(game->paused);
    ASSERT_TRUE(run_until([this] { return menu_open(); }, 100));
    const double frozen = game->level_duration;
    EXPECT_EQ(scene->find("InGameCanvas"), nullptr) << "hidden";
    EXPECT_EQ(scene->find("TouchCodeEmpty"), nullptr) << "hidden";
    EXPECT_EQ(scene->find("CircuitManager"), nullptr) << "the level root is hidden";
    EXPECT_NE(scene->find("MainMenuStaticCanvas"), nullptr);

    const int menu_frames = 150;
    for (int i = 0; i < menu_frames; ++i) frame();
    EXPECT_DOUBLE_EQ(game->level_duration, frozen);
    button("GoToGame").click();
    ASSERT_TRUE(run_until([this] { return !game->paused; }, 150));
    EXPECT_DOUBLE_EQ(game->level_duration, frozen);
    EXPECT_EQ(game->circuit_manager_instance.get(), root) << "the same level root";
    EXPECT_EQ(scene->find("CircuitManager"), root) << "shown again";
    EXPECT_NE(scene->find("InGameCanvas"), nullptr);
    EXPECT_NE(scene->find("TouchCodeEmpty"), nullptr);
    EXPECT_EQ(scene->find("MainMenuCanvas"), nullptr);
    EXPECT_EQ(scene->find("MainMenuStaticCanvas"), nullptr);
    EXPECT_EQ(game->current_level, kFurthest);
    // Paused from the menu's opening to the back button's 2 s later.
    EXPECT_NEAR(game->level_paused_length, (menu_frames + 100) * kDt * 1000.0, 3 * kDt * 1000.0);
    frame();
    EXPECT_DOUBLE_EQ(game->level_duration, frozen + kDt * 1000.0) << "the attempt goes on";
}

TEST_F(Menu, ALevelLineStartsThatLevelAfterTwoSeconds) {
    settings.set_int(stored_key::current_level, kFurthest);
    open_scene(kFurthest);
    ASSERT_TRUE(run_until_playing());
    GameObject* old_root = game->circuit_manager_instance.get();
    open_menu();
    click_line(level_line(12));
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_EQ(game->current_level, kFurthest) << "not before the fade-out has run 2 s";
    EXPECT_TRUE(game->paused);
    ASSERT_TRUE(run_until([this] { return !game->paused; }, 30));
    EXPECT_EQ(game->current_level, 12);
    GameObject* new_root = game->circuit_manager_instance.get();
    ASSERT_NE(new_root, nullptr);
    EXPECT_NE(new_root, old_root);
    frame();
    EXPECT_EQ(scene->find("CircuitManager"), new_root) << "one level root, the new one";
    EXPECT_EQ(settings.get_int(stored_key::current_level, -1), kFurthest) << "progress kept";
}

TEST_F(Menu, EscapeOpensTheMenuAndFromTheOpenMenuGoesBack) {
    settings.set_int(stored_key::current_level, kFurthest);
    open_scene(kFurthest);
    ASSERT_TRUE(run_until_playing());
    GameObject* root = game->circuit_manager_instance.get();
    open_main_menu(*scene);
    ASSERT_TRUE(run_until([this] { return menu_open(); }, 200));
    const double frozen = game->level_duration;

    open_main_menu(*scene);  // as the back button
    ASSERT_TRUE(run_until([this] { return !game->paused; }, 150));
    EXPECT_EQ(scene->find("CircuitManager"), root) << "the same room, shown";
    EXPECT_EQ(scene->find("MainMenuCanvas"), nullptr);
    EXPECT_NE(scene->find("InGameCanvas"), nullptr);
    EXPECT_EQ(game->current_level, kFurthest);
    frame();
    EXPECT_DOUBLE_EQ(game->level_duration, frozen + kDt * 1000.0) << "the attempt goes on";
}

// A second opening while the first is fading (the menu control or Escape
// pressed again within the 2 s) is ignored: the menu opens once, and the
// back button finds the room it hid.
TEST_F(Menu, ASecondOpeningDuringTheFadeIsIgnored) {
    struct Case {
        const char* how;
        bool escape;  // else the menu control
    };
    for (const Case c : {Case{"menu control", false}, Case{"Escape", true}}) {
        SCOPED_TRACE(c.how);
        settings.set_int(stored_key::current_level, kFurthest);
        open_scene(kFurthest);
        ASSERT_TRUE(run_until_playing());
        GameObject* root = game->circuit_manager_instance.get();
        const auto press = [&] {
            if (c.escape)
                open_main_menu(*scene);
            else
                button("MenuButton").click();
        };
        press();
        for (int i = 0; i < 30; ++i) frame();
        press();
        ASSERT_TRUE(run_until([this] { return menu_open(); }, 200));
        for (int i = 0; i < 150; ++i) frame();  // past where a second opening would land
        EXPECT_TRUE(menu_open());
        EXPECT_EQ(menu->CircuitManager.get(), root);

        button("GoToGame").click();
        ASSERT_TRUE(run_until([this] { return !game->paused; }, 150));
        EXPECT_EQ(scene->find("CircuitManager"), root) << "the room is shown again";
        for (int i = 0; i < 150; ++i) frame();
        EXPECT_FALSE(game->paused) << "no late opening";
        EXPECT_NE(scene->find("InGameCanvas"), nullptr);
    }
}

// Within the fade-out of a switch back to the game, a second choice (the
// same level line again, another one, or the back button) is ignored.
TEST_F(Menu, OneSwitchBackToTheGameAtATime) {
    struct Case {
        const char* second;  // "" the back button
        std::int32_t level_after;
    };
    for (const Case c : {Case{"12", 12}, Case{"7", 12}, Case{"", 12}}) {
        SCOPED_TRACE(c.second);
        settings.set_int(stored_key::current_level, kFurthest);
        open_scene(kFurthest);
        ASSERT_TRUE(run_until_playing());
        open_menu();
        click_line(level_line(12));
        for (int i = 0; i < 20; ++i) frame();
        if (*c.second != '\0')
            click_line(level_line(std::stoi(c.second)));
        else
            button("GoToGame").click();
        ASSERT_TRUE(run_until([this] { return !game->paused; }, 150));
        GameObject* started = game->circuit_manager_instance.get();
        ASSERT_NE(started, nullptr);
        for (int i = 0; i < 150; ++i) frame();
        EXPECT_EQ(game->current_level, c.level_after);
        EXPECT_EQ(game->circuit_manager_instance.get(), started) << "started once";
        EXPECT_FALSE(game->paused);
    }
}

TEST_F(Menu, AConfirmedResetClearsProgressKeepsTheLanguageAndRestartsAtLevelZero) {
    struct Case {
        std::int32_t level;
        std::int32_t reset_count_after;
    };
    for (const Case c : {Case{0, 2}, Case{6, 3}}) {
        SCOPED_TRACE(c.level);
        settings.set_int(stored_key::current_level, std::max(c.level, 6));
        settings.set_string(stored_key::language, "fr");
        settings.set_int(stored_key::reset_count, 2);
        settings.set_int(stored_key::level_try(3), 5);
        settings.set_float(stored_key::level_best_time(3), 4200.0f);
        dialog.set_answer(DialogAnswer::positive);
        open_scene(c.level);
        ASSERT_TRUE(run_until_in_game());
        open_menu();
        const std::size_t asked_before = dialog.asked().size();
        click_line("$ " + T("reset_game") + " >");

        ASSERT_EQ(dialog.asked().size(), asked_before + 1);
        const DialogRequest& q = dialog.asked().back();
        EXPECT_EQ(q.title, "Reset game ?");
        EXPECT_EQ(q.message, "Reset all your progression ?");
        EXPECT_EQ(q.positive_label, "Yes");
        EXPECT_EQ(q.negative_label, "No");
        EXPECT_EQ(settings.get_int(stored_key::reset_count, -1), c.reset_count_after);
        EXPECT_EQ(settings.get_string(stored_key::language, ""), "fr");
        EXPECT_FALSE(settings.has_key(stored_key::current_level));
        EXPECT_FALSE(settings.has_key(stored_key::level_try(3)));
        EXPECT_FALSE(settings.has_key(stored_key::level_best_time(3)));
        EXPECT_EQ(scene->requested_load(), "Game") << "the scene reloads";

        // The reloaded scene: level 0, in French.
        open_scene();
        frame();
        EXPECT_EQ(game->current_level, 0);
        EXPECT_EQ(T("level"), "Niveau");
    }
}

TEST_F(Menu, ADeclinedResetChangesNothing) {
    settings.set_int(stored_key::current_level, 6);
    settings.set_int(stored_key::reset_count, 2);
    settings.set_float(stored_key::level_best_time(3), 4200.0f);
    dialog.set_answer(DialogAnswer::negative);
    open_scene(6);
    ASSERT_TRUE(run_until_playing());
    open_menu();
    click_line("$ " + T("reset_game") + " >");
    ASSERT_EQ(dialog.asked().size(), 1u);
    EXPECT_EQ(settings.get_int(stored_key::current_level, -1), 6);
    EXPECT_EQ(settings.get_int(stored_key::reset_count, -1), 2);
    EXPECT_FLOAT_EQ(settings.get_float(stored_key::level_best_time(3), -1.0f), 4200.0f);
    EXPECT_EQ(scene->requested_load(), "");
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(menu_open()) << "still in the menu";
}

TEST_F(Menu, RetryKillsThePlayerAndDoesNothingWithoutOne) {
    settings.set_int(stored_key::current_level, kFurthest);
    open_scene(kFurthest);
    frame();
    ASSERT_EQ(game->player.get(), nullptr);
    button("RetryButton").click();  // no player yet: nothing to do
    EXPECT_EQ(game->level_iteration, 0);

    ASSERT_TRUE(run_until_playing());
    button("RetryButton").click();
    EXPECT_TRUE(mover().is_dead);
    frame();
    EXPECT_TRUE(game->fadingOut) << "the play loop ends the attempt as a death";
    EXPECT_EQ(settings.get_int(stored_key::level_try(kFurthest), 0), 1);
}

// Draws the open menu and keeps the picture for a look; the menu's backdrop
// covers the play screen.
TEST_F(Menu, TheOpenMenuCoversThePlayScreen) {
    settings.set_int(stored_key::current_level, 15);
    open_scene(15);
    ASSERT_TRUE(run_until_playing());
    open_menu();
    CameraFade* fade = scene->find("MainCamera")->get_component<CameraFade>();
    ASSERT_TRUE(run_until([fade] { return fade->_done; }, 100));
    SoftwareTarget target(PixelSize{1280, 720});
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/menu_open.png"));
    // A spot between the columns, below the top band: the backdrop.
    const Rgba8 spot = target.pixel(200, 120);
    EXPECT_LT(spot.r, 30);
    EXPECT_LT(spot.g, 30);
    EXPECT_LT(spot.b, 30);

    // Scrolled down to the foot of the list (languages, reset, footer).
    const auto languages = line_with("$ English >");
    ASSERT_TRUE(languages);
    ScrollList* list = scene->find("ScrollView")->get_component<ScrollList>();
    const float foot = static_cast<float>(languages->row) * 70.0f - 160.0f;
    list->set_scroll(foot);
    EXPECT_FLOAT_EQ(list->scroll, foot) << "the list reaches past its foot";
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/menu_foot.png"));
}

}  // namespace
}  // namespace nal

namespace nal {
namespace {

bool near(Rgba8 pixel, Rgba8 expected) {
    return std::abs(pixel.r - expected.r) <= 3 && std::abs(pixel.g - expected.g) <= 3 &&
           std::abs(pixel.b - expected.b) <= 3;
}
std::string rgb(Rgba8 p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

// The keyboard's focus and the pointer both highlight a line with a bar
// under it; a scroll bar shows where the list stands; the wheel moves one
// row; the list ends with its last row. By pixels of the 1280x720 picture
// (one canvas unit a pixel), from the bottom-left.
TEST_F(Menu, FocusAndPointerHighlightALineAndTheScrollBarFollowsTheList) {
    settings.set_int(stored_key::current_level, 15);
    open_scene(15);
    ASSERT_TRUE(run_until_playing());
    open_menu();
    CameraFade* fade = scene->find("MainCamera")->get_component<CameraFade>();
    ASSERT_TRUE(run_until([fade] { return fade->_done; }, 100));
    ScrollList* list = scene->find("ScrollView")->get_component<ScrollList>();
    SoftwareTarget target(PixelSize{1280, 720});
    const Rgba8 bar{33, 64, 43, 255};     // the highlight
    const Rgba8 thumb{82, 133, 94, 255};  // the scroll bar's thumb
    // Level 0's line: row 9, left column, 64 + 9 * 70 below the top, 450 wide
    // around x = 240. A spot of it beside its text:
    const int line_y = 720 - (64 + 9 * 70) + 20;

    target.draw(*scene);
    EXPECT_FALSE(near(target.pixel(30, line_y), bar)) << "no focus before a key";
    EXPECT_TRUE(near(target.pixel(1266, 720 - 80), thumb)) << rgb(target.pixel(1266, 640));

    key(Key::down);
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/menu_focus.png"));
    const int scrolled = static_cast<int>(list->scroll);  // just enough to show the line whole
    EXPECT_LE(scrolled, 4);
    EXPECT_TRUE(near(target.pixel(30, line_y + scrolled), bar)) << rgb(target.pixel(30, line_y));
    EXPECT_FALSE(near(target.pixel(470, line_y + scrolled), bar)) << "one line only";

    // The pointer onto the middle column's line (level 1) takes the highlight.
    input.queue_move(Vec2(640.0f, static_cast<float>(line_y + scrolled)));
    step();
    target.draw(*scene);
    EXPECT_TRUE(near(target.pixel(500, line_y + scrolled), bar)) << rgb(target.pixel(500, line_y));
    EXPECT_FALSE(near(target.pixel(30, line_y + scrolled), bar));

    // A wheel notch towards the user: one row further down.
    const float before = list->scroll;
    input.queue_wheel(-1.0f);
    step();
    EXPECT_FLOAT_EQ(list->scroll, before + 70.0f);

    // End: the last line that can be pressed (the reset) in sight, under
    // the band, highlighted.
    key(Key::end);
    const auto reset = line_with("$ " + T("reset_game") + " >");
    ASSERT_TRUE(reset);
    const float reset_top = 64.0f + static_cast<float>(reset->row) * 70.0f - 28.0f;
    EXPECT_FLOAT_EQ(list->scroll, reset_top - 64.0f);
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/menu_focus_end.png"));
    EXPECT_TRUE(near(target.pixel(500, 720 - 64 - 10), bar)) << rgb(target.pixel(500, 646));

    // The wheel down to the end: the list stops at the end of its last row
    // (the blank after the addresses), with the thumb at the bottom.
    input.queue_wheel(-100.0f);
    step();
    EXPECT_FLOAT_EQ(list->scroll, list->max_scroll());
    const auto address = line_with(kCollaborationSiteAddress);
    ASSERT_TRUE(address);
    const float address_bottom = 64.0f + static_cast<float>(address->row) * 70.0f + 28.0f;
    EXPECT_LE(address_bottom, list->scroll + 720.0f);
    EXPECT_GE(address_bottom, list->scroll + 720.0f - 2.0f * 70.0f)
        << "no more than a blank row below the last line";
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/menu_foot_end.png"));
    EXPECT_TRUE(near(target.pixel(1266, 8), thumb)) << rgb(target.pixel(1266, 8));
    EXPECT_FALSE(near(target.pixel(1266, 720 - 80), thumb));
}

}  // namespace
}  // namespace nal
