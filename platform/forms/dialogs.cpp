/*
 * Shows message boxes, file, colour, font and folder dialogs and pop-up menus through one
 * DialogHandler kept in a static slot. MsgBox and Beep pass their calls to the handler that
 * dialogHandler() returns, which is made on demand when the slot is empty; setDialogHandler swaps
 * it. The default dialog methods build a Qt dialog from the request, run it until it closes and
 * copy the outcome into a result, with no value for a cancel. Small mappers translate the numeric
 * buttons, icons and answers to Qt's enums and back.
 */
#include "platform/forms/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "platform/forms/app.h"

namespace forms {
namespace {

// Null here means that no handler is in place yet, not an error.
std::unique_ptr<DialogHandler>& installed()
{
    static std::unique_ptr<DialogHandler> handler;
    return handler;
}

// With no active window either, the result is null and the dialog opens without a parent.
QWidget* ownerOr(QWidget* owner)
{
    return owner ? owner : QApplication::activeWindow();
}

QMessageBox::Icon iconOf(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// vbNo has no case of its own and takes the default. Each answer of a box maps to a different Qt
// button, so msgBox can find the escape button again by its standard value.
QMessageBox::StandardButton standardOf(int16_t answer)
{
    switch (answer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    default: return QMessageBox::No;
    }
}

// The answer Escape (or closing the box) gives.
int16_t escapeAnswer(const QList<int16_t>& buttons)
{
    // Cancel is tried before No: {vbYes, vbNo, vbCancel} gives vbCancel, {vbYes, vbNo} gives vbNo.
    for (int16_t b : {vbCancel, vbNo})
        if (buttons.contains(b))
            return b;
    // A lone OK answers for Escape too. {vbAbort, vbRetry, vbIgnore} has no such button and gives
    // 0, so msgBox sets no escape button.
    return buttons.size() == 1 ? buttons.front() : int16_t(0);
}

} // namespace

QList<int16_t> ButtonsOf(int buttons)
{
    // The mask allows a whole MsgBox value, icon included. The values 6 and 7 match no case and
    // give OK alone.
    switch (buttons & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int16_t MsgBox(const QString& prompt, int buttons, const QString& title)
{
    MessageBoxRequest request;
    request.prompt = prompt;
    request.title = title.isEmpty() ? App::Title() : title;
    // Buttons and icon share one number: 52 splits into 52 & 7 = 4 (vbYesNo) and 52 & 0x70 = 48
    // (vbExclamation).
    request.buttons = buttons & 7;
    request.icon = buttons & 0x70;
    return dialogHandler().msgBox(request);
}

void Beep()
{
    dialogHandler().beep();
}

DialogHandler::~DialogHandler() = default;

int16_t DialogHandler::msgBox(const MessageBoxRequest& request)
{
    QMessageBox box(iconOf(request.icon), request.title, request.prompt, QMessageBox::NoButton,
                    ownerOr(nullptr));
    // Left to itself, Qt would render a prompt that looks like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const QList<int16_t> buttons = ButtonsOf(request.buttons);
    QHash<QAbstractButton*, int16_t> answers;
    for (int16_t b : buttons) {
        QPushButton* button = box.addButton(standardOf(b));
        answers.insert(button, b);
        if (b == buttons.front())
            box.setDefaultButton(button);
    }
    const int16_t escape = escapeAnswer(buttons);
    if (escape)
        box.setEscapeButton(box.button(standardOf(escape)));
    box.exec();
    // A box that ends without a known button gives the escape answer, or the first button where
    // there is none: vbAbort for Abort, Retry, Ignore.
    return answers.value(box.clickedButton(), escape ? escape : buttons.front());
}

void DialogHandler::beep()
{
    QApplication::beep();
}

std::optional<FileDialogResult> DialogHandler::fileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(ownerOr(request.owner), request.title, request.directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An existing file picked for saving is returned without a question, so asking is up to the
    // caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The language text already names the patterns: show it alone in the type list.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save must accept a name that does not exist yet, so multiSelect counts only when opening.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile
                                    : request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!request.nameFilters.isEmpty()) {
        // Qt's own dialog matches the patterns in any case, as the program expects.
        dialog.setNameFilters(request.nameFilters);
        // An index outside the list selects the first filter.
        dialog.selectNameFilter(request.nameFilters.value(request.filterIndex, request.nameFilters.front()));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogResult result;
    result.files = dialog.selectedFiles();
    // indexOf gives -1 when there were no filters, which becomes 0. Of two equal filters the
    // earlier one is reported.
    result.filterIndex = std::max<int>(0, request.nameFilters.indexOf(dialog.selectedNameFilter()));
    return result;
}

std::optional<QColor> DialogHandler::colorDialog(const ColorDialogRequest& request)
{
    // Qt keeps the custom colours for the whole application, so colours added in an earlier dialog
    // are reset to white here.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(request.initial.value_or(QColor(Qt::black)), ownerOr(request.owner));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontDialogResult> DialogHandler::fontDialog(const FontDialogRequest& request)
{
    QFont initial(request.family);
    // Qt accepts only sizes above 0; otherwise the font keeps its default size.
    if (request.pointSize > 0)
        initial.setPointSizeF(request.pointSize);
    initial.setBold(request.bold);
    initial.setItalic(request.italic);
    initial.setUnderline(request.underline);
    initial.setStrikeOut(request.strikeOut);
    QFontDialog dialog(initial, ownerOr(request.owner));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont f = dialog.selectedFont();
    FontDialogResult result;
    result.family = f.family();
    result.pointSize = f.pointSizeF();
    // The dialog offers more weights than bold or not: DemiBold and heavier count as bold, Medium
    // does not.
    result.bold = f.weight() >= QFont::DemiBold;
    result.italic = f.italic();
    result.underline = f.underline();
    result.strikeOut = f.strikeOut();
    return result;
}

std::optional<QString> DialogHandler::folderDialog(const FolderDialogRequest& request)
{
    QFileDialog dialog(ownerOr(request.owner), request.prompt, request.directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

QAction* DialogHandler::popupMenu(QMenu& menu, const QPoint& globalPos)
{
    return menu.exec(globalPos);
}

DialogHandler& dialogHandler()
{
    // A reference to the slot itself, so the handler made here is kept for later calls.
    std::unique_ptr<DialogHandler>& h = installed();
    if (!h)
        h = std::make_unique<DialogHandler>();
    return *h;
}

std::unique_ptr<DialogHandler> setDialogHandler(std::unique_ptr<DialogHandler> handler)
{
    // Ownership of the old handler passes to the caller, and dropping the result destroys it. A
    // null handler empties the slot, and the next dialogHandler() call fills it with a default
    // one.
    std::unique_ptr<DialogHandler> previous = std::move(installed());
    installed() = std::move(handler);
    return previous;
}

QList<PopupItem> PopupItemsOf(const QMenu& menu)
{
    QList<PopupItem> items;
    for (const QAction* action : menu.actions()) {
        if (!action->isVisible())
            continue;
        PopupItem item;
        item.separator = action->isSeparator();
        // Menu texts write a literal ampersand twice: "Cut && Paste" is reported as "Cut & Paste".
        // A single one, which marks the shortcut letter, stays in the caption.
        item.caption = item.separator ? QStringLiteral("-") : QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
        item.checked = action->isChecked();
        item.enabled = action->isEnabled();
        items.append(item);
    }
    return items;
}

} // namespace forms
