#pragma once
// The confirmation dialog: a title, a message and two labelled buttons, with
// an action for each. The window shows SDL's native message box; headless
// runs and tests answer from configuration. The chosen action runs before
// show_confirm returns; closing the box without choosing, Return and Escape
// all count as the negative answer, so nothing irreversible happens by
// accident.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace nal {

enum class DialogAnswer { positive, negative };

struct DialogRequest {
    std::string title;
    std::string message;
    std::string positive_label;
    std::string negative_label;
};

class Dialog {
  public:
    virtual ~Dialog() = default;

    void set_button_labels(std::string positive, std::string negative);
    const std::string& positive_label() const { return positive_label_; }
    const std::string& negative_label() const { return negative_label_; }

    void show_confirm(const std::string& title, const std::string& message,
                      std::function<void()> on_positive, std::function<void()> on_negative);

  protected:
    virtual DialogAnswer ask(const DialogRequest& request) = 0;

  private:
    std::string positive_label_ = "Yes";
    std::string negative_label_ = "No";
};

// Answers every question the same configured way and remembers what it was
// asked.
class HeadlessDialog final : public Dialog {
  public:
    explicit HeadlessDialog(DialogAnswer answer = DialogAnswer::negative) : answer_(answer) {}
    void set_answer(DialogAnswer answer) { answer_ = answer; }
    const std::vector<DialogRequest>& asked() const { return asked_; }

  protected:
    DialogAnswer ask(const DialogRequest& request) override;

  private:
    DialogAnswer answer_;
    std::vector<DialogRequest> asked_;
};

// SDL's message box, modal over the window (or free-standing).
class NativeDialog final : public Dialog {
  public:
    explicit NativeDialog(SDL_Window* parent = nullptr) : parent_(parent) {}

  protected:
    DialogAnswer ask(const DialogRequest& request) override;

  private:
    SDL_Window* parent_;
};

}  // namespace nal
