#pragma once
// A form: a frameless top-level window. Its place and size are in twips (15 per pixel); its
// controls are placed in pixels. Each window class has a single instance reached through a
// FormRef, created on first use, Form_Load running at creation:
//
//     class Frm_About_Window : public forms::Form { ... };
//     inline forms::FormRef<Frm_About_Window> Frm_About;
//     Frm_About->Show();  ...  Frm_About.Unload();
//
// Events are virtual functions of the form (mouse coordinates in twips); every event goes
// through Dispatch, so a failure escaping a handler is shown in a stop box.
#include <cstdint>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QWidget>

#include "platform/forms/font.h"
#include "platform/forms/handles.h"
#include "platform/forms/picture.h"
#include "platform/forms/units.h"

namespace forms {

class Menu;
class FormRefBase;
void UnloadAll();

// The form's own font (FontProperties) is what TextWidth measures and its device context draws
// with.
class Form : public QWidget, public FontProperties {
    Q_OBJECT
public:
    explicit Form(const QString& name = {});
    using FontProperties::setFont;
    ~Form() override;

    const QString& Name() const { return name_; }
    HWND hWnd();

    // Place and size in twips.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});
    // Inner size in pixels (the same as the size: forms have no border).
    int ScaleWidth() const;
    int ScaleHeight() const;

    // Shows the window modeless (loading it first if it was unloaded through its FormRef),
    // in front, and active unless it never takes the focus.
    void Show();
    void Hide();
    bool Visible() const { return isVisible(); }
    // Unloads the window through its FormRef (Form_Unload first; Cancel keeps it); the object
    // is destroyed once the current event is over.
    void Unload();
    // vbNormal, vbMinimized, vbMaximized.
    int WindowState() const;
    void setWindowState(int state);
    void ZOrder(int position = 0);
    // Gives the window the keyboard focus (activates it).
    void SetFocus();
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled) { QWidget::setEnabled(enabled); }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    const StdPicture& Picture() const { return picture_; }
    void setPicture(const StdPicture& picture);
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t rgb);
    int32_t ForeColor() const { return foreColor_; }
    void setForeColor(int32_t rgb) { foreColor_ = rgb; }

    // Width of a text in the form's font, in pixels (its widest line).
    float TextWidth(const QString& text) const;

    // Window-system behaviour, set before the first Show: only windows that say so show in the
    // task bar (none by default); a window that never takes the focus is never activated.
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool show);
    bool TakesFocus() const { return takesFocus_; }
    void setTakesFocus(bool takes);
    // Stays above the other windows (the gdi layer's HWND_TOPMOST).
    bool StaysOnTop() const;
    void setStaysOnTop(bool onTop);

    // Pops `menu` (a top-level menu) up at the mouse; the chosen item's Click runs before this
    // returns.
    void PopupMenu(Menu& menu);

    // Events, for the window classes to override.
    virtual void Form_Load() {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    virtual void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    virtual void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    // Raised for keys that carry a character, with its code (Enter 13, Escape 27).
    virtual void Form_KeyPress(int16_t& KeyAscii);
    virtual void Form_Resize() {}
    // The window became the active window.
    virtual void Form_GotFocus() {}
    // Before the window is unloaded; setting Cancel to non-zero keeps it.
    virtual void Form_Unload(int16_t& Cancel);

    // Raises KeyPress for a key event that carries a character (used by controls that pass
    // character keys on to their form). Returns true when the key had a character.
    bool raiseKeyPress(const QKeyEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormRefBase;
    friend void UnloadAll();
    void sizeChanged(QSize before);
    void applyWindowFlags();

    QString name_;
    FormRefBase* ref_ = nullptr;
    StdPicture picture_;
    int32_t backColor_ = 0xC0C0C0;
    int32_t foreColor_ = vbBlack;
    bool showInTaskbar_ = false;
    bool takesFocus_ = true;
    bool staysOnTop_ = false;
    bool shownOnce_ = false;
    bool pressedLeft_ = false;
    bool doubleClicked_ = false;
};

// The single instance of a window class. Constant-initialised: creating the FormRef creates
// nothing; the first use creates the window and runs its Form_Load.
class FormRefBase {
public:
    constexpr FormRefBase() = default;
    FormRefBase(const FormRefBase&) = delete;
    FormRefBase& operator=(const FormRefBase&) = delete;

    bool Loaded() const { return form_ != nullptr; }
    // Creates the window when it is not loaded (running Form_Load).
    void Load();
    // Runs Form_Unload, then hides the window and destroys it once the current event is over;
    // the next use creates a new one. Returns false when Form_Unload cancelled.
    bool Unload();
    Form* form() const { return form_; }

protected:
    ~FormRefBase();
    virtual std::unique_ptr<Form> create() const = 0;

private:
    friend class Form;
    friend void UnloadAll();
    void forget();
    Form* form_ = nullptr; // owned: released by Unload, UnloadAll or the destructor
    FormRefBase* nextLoaded_ = nullptr;
};

template <class T>
class FormRef final : public FormRefBase {
public:
    constexpr FormRef() = default;

    T* operator->() { Load(); return static_cast<T*>(form()); }
    T& operator*() { Load(); return *static_cast<T*>(form()); }
    // The window if it is loaded, nullptr otherwise (does not load it).
    T* ifLoaded() const { return static_cast<T*>(form()); }

private:
    std::unique_ptr<Form> create() const override { return std::make_unique<T>(); }
};

// Unloads every loaded window without running Form_Unload and destroys them now (tests, end of
// the program).
void UnloadAll();
// The loaded form whose window `widget` is or lies in, nullptr if none.
Form* FormOf(QWidget* widget);

} // namespace forms
