#pragma once
// The common-dialog object: a caller sets properties, calls one of the Show operations (a modal
// dialog) and reads properties back. The program's one object is Module_Player::Dialogue; its
// properties keep their values from one dialog and one caller to the next.
//
// After ShowOpen, FileName and FileTitle hold the dialog's whole buffers (the result, then
// NULs, at least 2048 characters); after ShowSave, the texts before their first NUL.
// Module_Interface's readers take each in its own form.
#include <cstdint>
#include <memory>

#include <QString>

#include "platform/commdlg/file_dialogs.h"
#include "platform/forms/handles.h"

class CdlgEx {
public:
    // Runs a dialog: 1 ShowOpen, 2 ShowSave, 3 ShowColor, 4 ShowFont, 8 ShowFolder (its text
    // dropped); any other value does nothing. The value is not stored.
    void setAction(std::int32_t New_Action);

    // Set to true by ShowOpen, ShowSave, ShowColor and ShowFont when their dialog is cancelled
    // or fails; nothing here ever sets it back to false.
    void setCancelError(bool vData) { CancelError_ = vData; }
    bool CancelError() const { return CancelError_; }

    forms::HWND hOwner() const { return hOwner_; }
    void setHOwner(forms::HWND New_hOwner) { hOwner_ = New_hOwner; }
    std::int32_t flags() const { return flags_; }
    void setFlags(std::int32_t New_Flags) { flags_ = New_Flags; }
    QString DialogTitle() const { return DialogTitle_; }
    void setDialogTitle(const QString& sTitle) { DialogTitle_ = sTitle; }
    QString DialogPrompt() const { return DialogPrompt_; }
    void setDialogPrompt(const QString& New_Prompt) { DialogPrompt_ = New_Prompt; }
    QString AppName() const { return AppName_; }
    void setAppName(const QString& New_AppName) { AppName_ = New_AppName; }
    void setHIcon(std::int32_t vData) { hIcon_ = vData; }
    std::int32_t hIcon() const { return hIcon_; }

    bool Bold() const { return Bold_; }
    void setBold(bool bBold) { Bold_ = bBold; }
    QString FontName() const { return FontName_; }
    void setFontName(const QString& sName) { FontName_ = sName; }
    std::int32_t FontSize() const { return FontSize_; }
    void setFontSize(std::int32_t lSize) { FontSize_ = lSize; }
    bool Italic() const { return Italic_; }
    void setItalic(bool BItalic) { Italic_ = BItalic; }
    bool StrikeThru() const { return StrikeThru_; }
    void setStrikeThru(bool bStrikethru) { StrikeThru_ = bStrikethru; }
    bool Underline() const { return Underline_; }
    void setUnderline(bool bUnderline) { Underline_ = bUnderline; }

    QString DefaultExt() const { return DefaultExt_; }
    void setDefaultExt(const QString& sDefExt) { DefaultExt_ = sDefExt; }
    QString FileName() const { return FileName_; }
    void setFileName(const QString& sFileName) { FileName_ = sFileName; }
    QString FileTitle() const { return FileTitle_; }
    void setFileTitle(const QString& sTitle) { FileTitle_ = sTitle; }
    // Descriptions and pattern lists separated by "|" or by NULs.
    QString Filter() const { return Filter_; }
    void setFilter(const QString& sFilter) { Filter_ = sFilter; }
    std::int32_t FilterIndex() const { return FilterIndex_; }
    void setFilterIndex(std::int32_t lIndex) { FilterIndex_ = lIndex; }
    // Initial folder of the file dialogs; root and result of the folder dialog.
    QString InitDir() const { return InitDir_; }
    void setInitDir(const QString& sDir) { InitDir_ = sDir; }
    // 16 or 32: any other value is stored, and read, as 32.
    std::int32_t IconSize();
    void setIconSize(std::int32_t nSize);
    // RGB, red in the low byte.
    std::int32_t RGBResult() const { return RGBResult_; }
    void setRGBResult(std::int32_t lValue) { RGBResult_ = lValue; }

    // The folder dialog; its result is the new InitDir. Returns the empty text.
    QString ShowFolder();
    void ShowOpen();
    void ShowSave();
    void ShowColor();
    void ShowFont();

    // What the last dialog function returned, and the file dialogs' structure as the last file
    // dialog left it.
    std::int32_t ApiResult() const { return ApiResult_; }
    const commdlg::OPENFILENAME& FileDialogData() const { return FileDialogData_; }

private:
    void SetupFileDialog();

    std::int32_t ApiResult_ = 0;
    commdlg::OPENFILENAME FileDialogData_;
    QString FileName_;
    QString FileTitle_;
    forms::HWND hOwner_ = 0;
    QString DialogTitle_;
    QString Filter_;
    QString InitDir_;
    QString DefaultExt_;
    std::int32_t FilterIndex_ = 0;
    std::int32_t RGBResult_ = 0;
    bool Italic_ = false;
    bool Underline_ = false;
    bool StrikeThru_ = false;
    QString FontName_;
    std::int32_t FontSize_ = 0;
    bool Bold_ = false;
    QString DialogPrompt_;
    std::int32_t flags_ = 0;
    bool CancelError_ = false;
    std::int32_t hIcon_ = 0;
    QString AppName_;
    std::int32_t IconSize_ = 0;
};

// Holds one CdlgEx, created on its first use and kept until the program ends; creating the
// holder creates nothing.
class CdlgExRef {
public:
    constexpr CdlgExRef() = default;
    CdlgExRef(const CdlgExRef&) = delete;
    CdlgExRef& operator=(const CdlgExRef&) = delete;

    CdlgEx* operator->() { return &get(); }
    CdlgEx& operator*() { return get(); }
    bool Created() const { return object_ != nullptr; }

private:
    CdlgEx& get();
    std::unique_ptr<CdlgEx> object_;
};
