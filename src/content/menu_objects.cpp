#include "content/menu_objects.h"

#include "content/screen_canvas.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"
#include "game/in_game_menu.h"
#include "game/menu_navigation.h"
#include "presentation/auto_size_canvas.h"

namespace nal {
namespace {

// Canvas units, as the play screen's canvases: 720 high, as wide as the
// screen's shape makes it; positions are from the screen centre.
constexpr float kCanvasHeight = kScreenCanvasHeight;
constexpr float kListWidth = 1200.0f;  // the columns are placed from this
constexpr float kLineFont = 24.0f;
constexpr float kLineHeight = 56.0f;
constexpr float kPlainLineWidth = 420.0f;
constexpr float kStaticFont = 22.0f;
constexpr float kStripHeight = kMenuBandHeight;  // the static layer's top band
// Above every play-screen canvas; the static layer above the list.
constexpr int kMenuOrder = 40;
constexpr Color kScreen{0.04f, 0.05f, 0.05f, 1.0f};
constexpr Color kStrip{0.07f, 0.09f, 0.08f, 1.0f};
constexpr Color kInk{0.55f, 0.93f, 0.62f, 1.0f};
constexpr Color kDimInk{0.42f, 0.66f, 0.48f, 1.0f};
// The bar under the focused line, and the scroll bar's groove and thumb.
constexpr Color kHighlight{0.13f, 0.25f, 0.17f, 1.0f};
constexpr Color kGroove{0.09f, 0.12f, 0.10f, 1.0f};
constexpr Color kThumb{0.32f, 0.52f, 0.37f, 1.0f};

// Large enough to cover the canvas at any screen shape.
GameObject& add_backdrop(Scene& scene, GameObject& canvas, const char* name, Vec3 at, Vec2 size,
                         Vec2 pivot, const Color& color) {
    GameObject& object = scene.create_object(name, &canvas);
    object.transform().set_local_position(at);
    auto& image = object.add_component<Image>();
    image.color = color;
    image.rect().pivot = pivot;
    image.rect().set_size(size);
    return object;
}

Text& add_static_text(Scene& scene, GameObject& parent, const char* name, Vec3 at, Vec2 pivot,
                      Text::HAlign align) {
    GameObject& object = scene.create_object(name, &parent);
    object.transform().set_local_position(at);
    auto& text = object.add_component<Text>();
    text.font_size = kStaticFont;
    text.color = kInk;
    text.wrap = false;
    text.h_align = align;
    text.v_align = Text::VAlign::middle;
    text.rect().pivot = pivot;
    text.rect().set_size(Vec2(420.0f, kStripHeight * 0.7f));
    return text;
}

// One menu line: its text on the root (whose rectangle the menu widens for
// clickable lines) and the clickable child "ButtonButton", switched on only
// for lines that do something.
void build_menu_line(GameObject& root) {
    Scene& scene = root.scene();
    auto& text = root.add_component<Text>();
    text.font_size = kLineFont;
    text.color = kInk;
    text.wrap = false;
    text.h_align = Text::HAlign::center;
    text.v_align = Text::VAlign::middle;
    text.rect().set_size(Vec2(kPlainLineWidth, kLineHeight));
    GameObject& button_object = scene.create_object("ButtonButton", &root);
    auto& button = button_object.add_component<UiButton>();
    button.rect().set_size(Vec2(450.0f, kLineHeight));
    button.set_enabled(false);
}

}  // namespace

void add_menu_objects(GameObject& level) {
    Scene& scene = level.scene();
    scene.templates().add(ObjectTemplate{"MenuLine", build_menu_line});

    // The play screen's canvases under one object, so that hiding it hides
    // them all and showing it brings them back as the play loop left them.
    GameObject& in_game = scene.create_object("InGameCanvas", &level);
    for (const char* name : {"HudBackCanvas", "HudCanvas", "PlayHudCanvas"})
        if (GameObject* canvas = scene.find(name)) canvas->set_parent(&in_game, false);

    // The list: a window as large as the canvas, its content moving up as it
    // scrolls, the lines hanging from the content's top edge.
    GameObject& menu_canvas = make_screen_canvas(level, "MainMenuCanvas", kMenuOrder);
    add_backdrop(scene, menu_canvas, "MainMenuBackground", Vec3(0.0f), Vec2(4000.0f), Vec2(0.5f),
                 kScreen);
    GameObject& view = scene.create_object("ScrollView", &menu_canvas);
    auto& list = view.add_component<ScrollList>();
    list.rect().set_size(Vec2(4000.0f, kCanvasHeight));
    GameObject& content = scene.create_object("ScrollViewContent", &view);
    content.transform().set_local_position(Vec3(0.0f, kCanvasHeight * 0.5f, 0.0f));
    auto& content_rect = content.add_component<UiRect>();
    content_rect.pivot = Vec2(0.5f, 1.0f);
    content_rect.set_size(Vec2(kListWidth, kCanvasHeight));
    list.content = content.handle();
    list.wheel_step = kMenuRowHeight;  // a notch moves by one line
    // Made before the lines' container, so it is drawn under them.
    GameObject& highlight =
        add_backdrop(scene, content, "MenuHighlight", Vec3(0.0f),
                     Vec2(kPlainLineWidth, kLineHeight), Vec2(0.5f), kHighlight);
    highlight.set_active(false);
    GameObject& container = scene.create_object("ScrollViewContainer", &content);
    container.transform().set_local_position(Vec3(0.0f, -kStripHeight, 0.0f));

    // The static layer: a band at the top with the way back on the left and
    // the totals on the right; the list scrolls under it.
    GameObject& static_canvas = make_screen_canvas(level, "MainMenuStaticCanvas", kMenuOrder + 1);
    const float top = kCanvasHeight * 0.5f;
    add_backdrop(scene, static_canvas, "MainMenuStrip", Vec3(0.0f, top, 0.0f),
                 Vec2(4000.0f, kStripHeight), Vec2(0.5f, 1.0f), kStrip);
    Text& back = add_static_text(scene, static_canvas, "GoToGame",
                                 Vec3(-600.0f, top - kStripHeight * 0.5f, 0.0f), Vec2(0.0f, 0.5f),
                                 Text::HAlign::left);
    GameObject& back_object = back.game_object();
    back_object.add_component<UiButton>();  // shares the text's rectangle
    add_static_text(scene, static_canvas, "MenuIterationTimeText",
                    Vec3(600.0f, top - kStripHeight * 0.3f, 0.0f), Vec2(1.0f, 0.5f),
                    Text::HAlign::right)
        .color = kDimInk;
    add_static_text(scene, static_canvas, "MenuTotalTimeText",
                    Vec3(600.0f, top - kStripHeight * 0.72f, 0.0f), Vec2(1.0f, 0.5f),
                    Text::HAlign::right)
        .color = kDimInk;

    GameObject& track = add_backdrop(scene, static_canvas, "MenuScrollTrack", Vec3(0.0f),
                                     Vec2(0.0f), Vec2(0.5f, 1.0f), kGroove);
    GameObject& thumb = add_backdrop(scene, static_canvas, "MenuScrollThumb", Vec3(0.0f),
                                     Vec2(0.0f), Vec2(0.5f, 1.0f), kThumb);
    track.set_active(false);
    thumb.set_active(false);

    GameObject& menu_object = scene.create_object("InGameMenu", &level);
    auto& menu = menu_object.add_component<InGameMenu>();
    if (GameObject* retry = scene.find("RetryButton"))
        menu.retryButton = retry->component_handle<UiButton>();
    if (GameObject* open = scene.find("MenuButton"))
        menu.menuButton = open->component_handle<UiButton>();
    menu.goToGameButton = back_object.component_handle<UiButton>();
    menu.Button = scene.templates().find("MenuLine");
    menu.ScrollViewContainer = container.handle();
    menu.ScrollViewContent = content.component_handle<UiRect>();

    auto& navigation = menu_object.add_component<MenuNavigation>();
    navigation.menu = menu_object.component_handle<InGameMenu>();
    navigation.list = view.component_handle<ScrollList>();
    navigation.highlight = highlight.handle();
    navigation.scroll_track = track.handle();
    navigation.scroll_thumb = thumb.handle();
    navigation.static_canvas = static_canvas.component_handle<Canvas>();
}

}  // namespace nal
