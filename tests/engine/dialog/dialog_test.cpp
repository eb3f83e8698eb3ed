// The confirmation dialog: labels, the request, and which action runs.
#include <gtest/gtest.h>

#include "engine/dialog/dialog.h"

namespace nal {
namespace {

// A fresh dialog for each answer starts with zeroed counters, so the pairs 1/0 and 0/1 show that
// one action ran and the other stayed silent.
TEST(HeadlessDialog, RunsTheActionOfItsAnswerOnly) {
    struct Case {
        DialogAnswer answer;
        int positive;
        int negative;
    };
    for (const Case c : {Case{DialogAnswer::positive, 1, 0}, Case{DialogAnswer::negative, 0, 1}}) {
        HeadlessDialog dialog(c.answer);
        int positive = 0;
        int negative = 0;
        dialog.set_button_labels("Yes", "No");
        dialog.show_confirm(
            "Reset game ?", "Reset all your progression ?", [&] { ++positive; },
            [&] { ++negative; });
        EXPECT_EQ(positive, c.positive);
        EXPECT_EQ(negative, c.negative);
        // An ASSERT, because the next line takes a reference to element 0, which must exist.
        ASSERT_EQ(dialog.asked().size(), 1u);
        const DialogRequest& r = dialog.asked()[0];
        EXPECT_EQ(r.title, "Reset game ?");
        EXPECT_EQ(r.message, "Reset all your progression ?");
        EXPECT_EQ(r.positive_label, "Yes");
        EXPECT_EQ(r.negative_label, "No");
    }
}

TEST(HeadlessDialog, AnswerCanChangeAndMissingActionsAreFine) {
    HeadlessDialog dialog;
    int positive = 0;
    // The default answer is negative, and here the negative action is null: the dialog has to skip
    // it rather than call it.
    dialog.show_confirm(
        "t", "m", [&] { ++positive; }, nullptr);
    EXPECT_EQ(positive, 0) << "the default answer is the harmless one";
    dialog.set_answer(DialogAnswer::positive);
    dialog.show_confirm(
        "t", "m", [&] { ++positive; }, nullptr);
    // Nothing to run under either answer, yet the request is still recorded, hence three entries
    // but one positive run.
    dialog.show_confirm("t", "m", nullptr, nullptr);
    EXPECT_EQ(positive, 1);
    EXPECT_EQ(dialog.asked().size(), 3u);
}

}  // namespace
}  // namespace nal
