/*
 * Separates asking from acting: show_confirm builds the request with the current button labels,
 * the subclass's ask() returns an answer, and the matching callback runs on the caller's thread.
 * Labels persist between questions until they are set again.
 */
#include "engine/dialog/dialog.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace nal {

void Dialog::set_button_labels(std::string positive, std::string negative) {
    positive_label_ = std::move(positive);
    negative_label_ = std::move(negative);
}

void Dialog::show_confirm(const std::string& title, const std::string& message,
                          std::function<void()> on_positive, std::function<void()> on_negative) {
    const DialogAnswer answer =
        ask(DialogRequest{title, message, positive_label_, negative_label_});
    const auto& action = answer == DialogAnswer::positive ? on_positive : on_negative;
    // An empty function means nothing to do for that answer; calling it would throw.
    if (action) action();
}

DialogAnswer HeadlessDialog::ask(const DialogRequest& request) {
    // Each request is recorded with the labels it was asked with, so later label changes don't
    // alter the history.
    asked_.push_back(request);
    return answer_;
}

DialogAnswer NativeDialog::ask(const DialogRequest& request) {
    // These ids are what SDL writes into chosen, whatever order the buttons are listed in.
    enum : int { kNegative = 0, kPositive = 1 };
    // Return and Escape both answer the negative button: the questions asked
    // here guard something irreversible, which only a deliberate click on
    // the positive button may confirm.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
         kNegative, request.negative_label.c_str()},
        {0, kPositive, request.positive_label.c_str()},
    };
    // The text pointers belong to request, which outlives the blocking call below.
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                                  parent_,
                                  request.title.c_str(),
                                  request.message.c_str(),
                                  2,
                                  buttons,
                                  nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) {
        log_warning("the confirmation dialog could not be shown (", SDL_GetError(),
                    "); taken as \"", request.negative_label, "\"");
        return DialogAnswer::negative;
    }
    // SDL reports -1 when the box is closed without a button, so only an exact match with the
    // positive id confirms.
    return chosen == kPositive ? DialogAnswer::positive : DialogAnswer::negative;
}

}  // namespace nal
