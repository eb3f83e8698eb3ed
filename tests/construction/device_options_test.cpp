// Device options land on the device components of the copy.
#include <gtest/gtest.h>

#include <stdexcept>

#include "circuits/antigravity.h"
#include "circuits/bouncer.h"
#include "circuits/button.h"
#include "circuits/giver.h"
#include "circuits/gun.h"
#include "circuits/power.h"
#include "construction/device_options.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "player/show_text_on_here.h"

namespace nal {
namespace {

using Options = std::map<std::string, std::string>;

// Each call of object() makes a new object, so the cases of a loop never see a component or value
// left by an earlier case.
class DeviceOptions : public ::testing::Test {
  protected:
    GameObject& object() { return scene.create_object("copy"); }
    Scene scene{"options"};
};

TEST_F(DeviceOptions, ButtonDelays) {
    GameObject& o = object();
    auto& b = o.add_component<Button>();
    // 9 matches neither option, so a value that was not written cannot pass for one that was.
    b.delay_before = 9.0f;
    b.delay_after = 9.0f;
    apply_device_options("button", {{"delay_before", "0.2"}, {"delay_after", "100000"}}, o);
    EXPECT_EQ(b.delay_before, 0.2f);
    EXPECT_EQ(b.delay_after, 100000.0f);
    // The same object again with one key only: the 0.2 from the first call has to survive.
    apply_device_options("button", {{"delay_after", "3"}}, o);
    EXPECT_EQ(b.delay_before, 0.2f) << "an absent key leaves the value";
    EXPECT_EQ(b.delay_after, 3.0f);
}

TEST_F(DeviceOptions, PowerTakesItsClockButNotAButtonsDelays) {
    GameObject& o = object();
    auto& p = o.add_component<Power>();
    // The button's keys are neither refused nor mixed into the clock; only "clock" decides the
    // value.
    apply_device_options("power", {{"clock", "2.5"}, {"delay_before", "0.2"}, {"delay_after", "1"}},
                         o);
    EXPECT_EQ(p.clock, 2.5f);
}

TEST_F(DeviceOptions, BouncerForceGoesToTheChildBouncer) {
    GameObject& o = object();
    // The component sits on a child named "Bouncer" while the options are applied to the parent,
    // so the force has to be passed down.
    auto& child = scene.create_object("Bouncer", &o).add_component<Bouncer>();
    apply_device_options("bouncer", {{"force", "1.75"}}, o);
    EXPECT_EQ(child.force, 1.75f);
}

TEST_F(DeviceOptions, GunActiveIsTrueOnlyForOne) {
    struct Case {
        Options options;
        bool template_value;
        bool active;
    };
    // Where the key is given, the template holds the opposite of the expected result, so an option
    // that was ignored would fail. "2" is a valid number but still switches the gun off. Without
    // the key both template values are kept.
    const Case cases[] = {{{{"active", "0"}}, true, false},
                          {{{"active", "1"}}, false, true},
                          {{{"active", "2"}}, true, false},
                          {{}, true, true},
                          {{}, false, false}};
    for (const Case& c : cases) {
        GameObject& o = object();
        auto& gun = o.add_component<Gun>();
        gun.active = c.template_value;
        apply_device_options("gun", c.options, o);
        EXPECT_EQ(gun.active, c.active);
    }
}

TEST_F(DeviceOptions, NogravityOneMakesTheFieldWeightlessAndNothingElseChangesIt) {
    struct Case {
        const char* value;
        bool template_value;
        bool noforce;
    };
    // Unlike a gun's "active", this option can only switch on: "1" sets noforce, while "0" over a
    // template value of true leaves it true.
    const Case cases[] = {
        {"1", false, true}, {"0", false, false}, {"0", true, true}, {"2", false, false}};
    for (const Case& c : cases) {
        GameObject& o = object();
        auto& field = o.add_component<Antigravity>();
        field.noforce = c.template_value;
        apply_device_options("antigravity", {{"nogravity", c.value}}, o);
        EXPECT_EQ(field.noforce, c.noforce) << c.value;
    }
}

TEST_F(DeviceOptions, GiverTypeIsCopiedUnchanged) {
    GameObject& o = object();
    auto& giver = o.add_component<Giver>();
    apply_device_options("giver", {{"type", "red_sphere"}}, o);
    EXPECT_EQ(giver.type, "red_sphere");
}

TEST_F(DeviceOptions, TextRevealOptions) {
    struct Case {
        Options options;
        bool animated;
        float wait_player;
    };
    // Only "1" animates. "true" is not refused but counts as not animated. The cases without a
    // wait_player expect 0, the value a new component starts with.
    const Case cases[] = {{{{"animated", "1"}}, true, 0.0f},
                          {{{"animated", "0"}}, false, 0.0f},
                          {{{"animated", "true"}}, false, 0.0f},
                          {{{"animated", "1"}, {"wait_player", "0.1"}}, true, 0.1f},
                          {{{"wait_player", "2"}}, false, 2.0f}};
    for (const Case& c : cases) {
        GameObject& o = object();
        auto& reveal = o.add_component<ShowTextOnHere>();
        apply_device_options("text", c.options, o);
        EXPECT_EQ(reveal.animated, c.animated);
        EXPECT_EQ(reveal.wait_player, c.wait_player);
    }
}

TEST_F(DeviceOptions, OptionsOfOtherTypesAreIgnored) {
    GameObject& o = object();
    auto& b = o.add_component<Button>();
    // The element type selects the options, not the components found on the copy: this object has
    // a Button and the key is a button's, yet "door" leaves the delay at its default of 0.
    apply_device_options("door", {{"delay_before", "5"}}, o);
    EXPECT_EQ(b.delay_before, 0.0f);
}

TEST_F(DeviceOptions, MalformedValuesAndMissingComponentsAreRefused) {
    GameObject& with_button = object();
    with_button.add_component<Button>();
    // The whole value has to be a number. A parser that stopped at the comma would read "0,2" as 0
    // and silently drop the delay.
    EXPECT_THROW(apply_device_options("button", {{"delay_before", "0,2"}}, with_button),
                 std::invalid_argument);
    EXPECT_THROW(apply_device_options("button", {{"delay_before", "fast"}}, with_button),
                 std::invalid_argument);
    GameObject& gun = object();
    gun.add_component<Gun>();
    // "active" takes whole numbers, so a fraction is refused rather than cut down to 1, which
    // would switch the gun on.
    EXPECT_THROW(apply_device_options("gun", {{"active", "1.5"}}, gun), std::invalid_argument);
    GameObject& bare = object();
    // The values are good here but the object lacks the component they belong to, hence a
    // different exception type from the malformed values above.
    EXPECT_THROW(apply_device_options("power", {{"clock", "1"}}, bare), std::logic_error);
    EXPECT_THROW(apply_device_options("bouncer", {{"force", "1"}}, bare), std::logic_error);
}

}  // namespace
}  // namespace nal
