#pragma once
// A dialog handler for tests: it records every box, beep, dialog and pop-up menu shown and
// answers them from queues; with an empty queue a box answers its first button, a dialog is
// cancelled and a pop-up menu is dismissed.
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/forms/dialogs.h"

namespace forms {

struct ShownBox {
    QString prompt;
    QString title;
    int buttons = 0;
    int icon = 0;
};

class RecordingDialogHandler : public DialogHandler {
public:
    // Answers, taken in order.
    std::deque<int16_t> boxAnswers;
    std::deque<std::optional<FileDialogResult>> fileAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<FontDialogResult>> fontAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    // Caption of the pop-up item to choose; an empty text dismisses the menu.
    std::deque<QString> popupAnswers;

    // What was shown.
    std::vector<ShownBox> boxes;
    int beeps = 0;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<ColorDialogRequest> colorDialogs;
    std::vector<FontDialogRequest> fontDialogs;
    std::vector<FolderDialogRequest> folderDialogs;
    std::vector<QList<PopupItem>> popups;

    int16_t msgBox(const MessageBoxRequest& request) override;
    void beep() override;
    std::optional<FileDialogResult> fileDialog(const FileDialogRequest& request) override;
    std::optional<QColor> colorDialog(const ColorDialogRequest& request) override;
    std::optional<FontDialogResult> fontDialog(const FontDialogRequest& request) override;
    std::optional<QString> folderDialog(const FolderDialogRequest& request) override;
    QAction* popupMenu(QMenu& menu, const QPoint& globalPos) override;
};

// Installs a RecordingDialogHandler for its lifetime and puts the previous handler back.
class ScopedDialogHandler {
public:
    ScopedDialogHandler();
    ~ScopedDialogHandler();
    ScopedDialogHandler(const ScopedDialogHandler&) = delete;
    ScopedDialogHandler& operator=(const ScopedDialogHandler&) = delete;

    RecordingDialogHandler& operator*() const { return *handler_; }
    RecordingDialogHandler* operator->() const { return handler_; }

private:
    RecordingDialogHandler* handler_; // owned by the dialog layer while installed
    std::unique_ptr<DialogHandler> previous_;
};

} // namespace forms
