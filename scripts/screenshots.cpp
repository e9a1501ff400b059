// Takes the screenshots of the wizard's seven pages in docs/screenshots: run by
// scripts/take-screenshots, once per theme and pixel density.
//
//   plakaro_screenshots FOLDER light|dark SUFFIX
// writes FOLDER/<page>-<theme><SUFFIX>.png, the wizard filled with an example ad.
#include "ui/mainwindow/sdimain.h"
#include "ui/services/Pictures.h"
#include "ui/services/Translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTabWidget>

#include <cstdio>

namespace {

// A dark desktop theme as Fusion draws one.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(0x3d, 0xae, 0xe9));
    // Must follow the calls above: setColor() without a group sets the colour for all groups,
    // Disabled included, and would overwrite these greys.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return dark;
}

// Finds the fields by object name, so the names here must match those in the form; findChild()
// gives null for a name that is not there.
void fillIn(TMainForm& form)
{
    form.findChild<QLineEdit*>(QStringLiteral("Heading"))
        ->setText(QStringLiteral("Blue glass vase"));
    form.findChild<QLineEdit*>(QStringLiteral("Picture"))
        ->setText(QStringLiteral("https://pics.example/vase.jpg"));
    form.findChild<QPlainTextEdit*>(QStringLiteral("Description"))
        ->setPlainText(
            QStringLiteral("Hand blown glass, ten inches tall.\n\nNo chips, no cracks."));
    form.findChild<QPlainTextEdit*>(QStringLiteral("Shipping"))
        ->setPlainText(QStringLiteral("Buyer pays shipping.\nPayment by bank transfer."));
    form.findChild<QCheckBox*>(QStringLiteral("DoRubyLane"))->setChecked(true);
}

} // namespace

int main(int argc, char* argv[])
{
    // Counted before QApplication takes its own options out of argv, so a Qt option on the command
    // line counts as an argument too.
    if (argc != 4) {
        std::fprintf(stderr, "usage: plakaro_screenshots FOLDER light|dark SUFFIX\n");
        return 2;
    }
    QApplication app(argc, argv);
    // Declared before the form, so it is destroyed after it and lasts for all the pictures.
    const ProgramTranslation translation;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString theme = QString::fromLocal8Bit(argv[2]);
    const QString suffix = QString::fromLocal8Bit(argv[3]);
    // A fixed style makes the pictures independent of the desktop's own. Style and palette are set
    // before the form is built. Only "dark" changes the palette; another word just goes into the
    // file names.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (theme == QStringLiteral("dark"))
        QApplication::setPalette(darkPalette());
    QApplication::setWindowIcon(programIcon());

    TMainForm form;
    fillIn(form);
    form.show();
    // In the order of the form's pages: the position is the page number, from 0 for "start" to 6
    // for "done". A page added or moved in the form needs the same change here.
    const char* const names[] = {"start",    "heading",  "image", "description",
                                 "shipping", "spelling", "done"};
    int page = 0;
    for (const char* name : names) {
        form.setActivePage(page++);
        // Lets the events waiting after the page change, such as layout, be handled before the
        // picture is taken.
        QApplication::processEvents();
        const QString file = QDir(folder).filePath(
            QStringLiteral("%1-%2%3.png").arg(QString::fromLatin1(name), theme, suffix));
        // Saving does not create the folder, so it must exist. The first failure ends the run with
        // 1; pictures already written stay.
        if (!form.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
