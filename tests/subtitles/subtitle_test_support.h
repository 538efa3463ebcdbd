#pragma once
// What the subtitle tests share: the English texts of the shipped Lang.ini, subtitle settings
// with a known font, an 800 x 600 screen, boxes answered and recorded, a scratch folder for
// subtitle files, and the program's state put back as before its start-up after each test.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

#include "support/recording_dialogs.h"

// Texts in test messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace subtitle_test {

inline constexpr int LargeurEcran = 800;
inline constexpr int HauteurEcran = 600;

class SubtitleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a subtitle file into the scratch folder and returns its path.
    QString ecrire(const QByteArray& contenu, const QString& nom = QStringLiteral("test.sub"));
    // The width in pixels of a text in the measuring font at `points`, the font's size left as
    // it was.
    static double largeur(const QString& texte, double points);
    // Shows or hides the playlist window's delay mark.
    static void marqueDelai(bool visible);

    forms::ScopedDialogHandler boites;
    QTemporaryDir dossier;
};

// The measuring font's size in points: the settings' size unless a test changes it.
inline constexpr int TailleReglages = 20;

} // namespace subtitle_test
