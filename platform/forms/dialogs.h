#pragma once
// Message boxes, the beep, and the dialogs of the program, all shown through one replaceable
// handler, so that a test can answer them and see what was shown. The default handler shows the
// real Qt dialogs. Every text is shown as plain text.
#include <cstdint>
#include <memory>
#include <optional>

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace forms {

// MsgBox buttons (low bits) and icons, combined by addition.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;     // the stop icon
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
// Answers.
inline constexpr int16_t vbOK = 1;
inline constexpr int16_t vbCancel = 2;
inline constexpr int16_t vbAbort = 3;
inline constexpr int16_t vbRetry = 4;
inline constexpr int16_t vbIgnore = 5;
inline constexpr int16_t vbYes = 6;
inline constexpr int16_t vbNo = 7;

// Shows a modal box; an empty title shows the application's name. Enter picks the first
// button, Escape the Cancel or No button (OK in a box with OK alone).
int16_t MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});
void Beep();

struct MessageBoxRequest {
    QString prompt;
    QString title;   // as shown: never empty
    int buttons = 0; // vbOKOnly .. vbRetryCancel
    int icon = 0;    // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
};
// The buttons of a box in the order shown, e.g. {vbYes, vbNo}.
QList<int16_t> ButtonsOf(int buttons);

struct FileDialogRequest {
    QWidget* owner = nullptr;
    bool save = false;
    bool multiSelect = false;
    QString title;          // empty: the dialog's own title
    QString directory;      // where it starts; empty: the current folder
    QString fileName;       // the name proposed
    QStringList nameFilters; // Qt name filters, "Media (*.avi *.mpg)"
    int filterIndex = 0;    // from 0
    QString defaultSuffix;
};
struct FileDialogResult {
    QStringList files; // full paths, in the dialog's order
    int filterIndex = 0;
};

struct ColorDialogRequest {
    QWidget* owner = nullptr;
    std::optional<QColor> initial; // none: the dialog's own start colour
};

struct FontDialogResult {
    QString family;
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};
// The font the dialog starts on, and its owner.
struct FontDialogRequest : FontDialogResult {
    QWidget* owner = nullptr;
};

struct FolderDialogRequest {
    QWidget* owner = nullptr;
    QString prompt;
    QString directory; // where it starts
};

// One shown item of a pop-up menu, as a test sees it.
struct PopupItem {
    QString caption;
    bool separator = false;
    bool checked = false;
    bool enabled = true;
};

class DialogHandler {
public:
    virtual ~DialogHandler();
    // Returns the answer: vbOK, vbCancel, vbYes, vbNo, ...
    virtual int16_t msgBox(const MessageBoxRequest& request);
    virtual void beep();
    // No value: cancelled.
    virtual std::optional<FileDialogResult> fileDialog(const FileDialogRequest& request);
    virtual std::optional<QColor> colorDialog(const ColorDialogRequest& request);
    virtual std::optional<FontDialogResult> fontDialog(const FontDialogRequest& request);
    virtual std::optional<QString> folderDialog(const FolderDialogRequest& request);
    // Pops `menu` up at `globalPos` and returns the action chosen, or nullptr.
    virtual QAction* popupMenu(QMenu& menu, const QPoint& globalPos);
};

// The handler in use (the default one unless replaced).
DialogHandler& dialogHandler();
// Puts `handler` in place (nullptr: the default handler) and returns the previous one.
std::unique_ptr<DialogHandler> setDialogHandler(std::unique_ptr<DialogHandler> handler);

// The visible items of a menu in order, as a handler reports them.
QList<PopupItem> PopupItemsOf(const QMenu& menu);

} // namespace forms
