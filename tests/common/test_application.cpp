/*
 * Checks the application set-up in two ways: Qt's own Cancel button must read Japanese under an
 * English locale, and text in disabled or read-only widgets must stand out from its background.
 * For the second, kShown pairs a function that makes a widget with the background expected behind
 * its text. The data function hands over the row's index, drawn() makes, shows and grabs the
 * widget once with a value and once without, and the test works on the pixels that differ. The
 * set-up has to run before the first drawing, which initTestCase sees to.
 */
#include "common/application.h"

#include "common/faultcolors.h"
#include "controls/backcolor.h"
#include "controls/colorvalue.h"
#include "controls/datebox.h"
#include "controls/grid.h"
#include "controls/multilinetextbox.h"
#include "controls/textbox.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>
#include <type_traits>

using controls::colorValue;

namespace {

/// A widget that shows a value, made with the value or without it.
using Shows = std::function<std::unique_ptr<QWidget>(const QString &value)>;

enum class Look {
    Disabled,   ///< a disabled box: the face colour behind its text
    White,      ///< the window colour
    Own,        ///< the back colour that it was given
    Selection,  ///< the selection colour
    GreyButton, ///< a disabled button: the style's grey face, whatever its colour
};

// Last step of the widget factories: disables the widget unless the caller passes enabled as true,
// and hands the ownership on.
std::unique_ptr<QWidget> disabled(std::unique_ptr<QWidget> widget, bool enabled = false)
{
    widget->setEnabled(enabled);
    return widget;
}

// Without an argument, back is an invalid QColor and the box keeps the background it has by
// itself.
template <typename Box> Shows box(const QColor &back = {})
{
    return [back](const QString &value) {
        auto box = std::make_unique<Box>();
        // Boxes derived from TextInput are filled through a reference to that base, others through
        // their own members. The branch that is not taken is not instantiated, so it need not
        // compile for this Box.
        if constexpr (std::is_base_of_v<controls::TextInput, Box>) {
            controls::TextInput &input = *box;
            input.setText(value);
            if (back.isValid())
                input.setBackColor(back);
        } else {
            box->setText(value);
            if (back.isValid())
                box->setBackColor(back);
        }
        return disabled(std::move(box));
    };
}

Shows combo(const QColor &back = {})
{
    return [back](const QString &value) {
        auto combo = std::make_unique<QComboBox>();
        // setEditText has an effect only on an editable combo box, so this comes first.
        combo->setEditable(true);
        combo->addItem(QStringLiteral("CD-R"));
        // Set after addItem, because the first item added also becomes the edit text; in the other
        // order the drawing without a value would show CD-R.
        combo->setEditText(value);
        if (back.isValid())
            controls::applyBackColor(*combo, back);
        return disabled(std::move(combo));
    };
}

/// A read-only grid as 検査 shows it: the value in the grey of read-only grids, in a cell
/// that is not the current one, on the cell's own colour when it has one.
Shows grid(bool enabled, const QColor &back = {}, bool selected = false)
{
    return [=](const QString &value) {
        auto grid = std::make_unique<controls::Grid>();
        grid->setRows(3);
        grid->setCols(3);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setColumnWidth(1, 3000);
        grid->setColumnWidth(2, 1000);
        grid->setEditMode(controls::EditMode::None);
        grid->setForeColor(colorValue(controls::kGrayTextColor));
        grid->setText(1, 1, value);
        if (back.isValid())
            grid->setCellBackColor(1, 1, back);
        grid->setCurrentCell(2, 2);
        if (selected) {
            QTableView &view = *grid->view();
            // The row that uses this expects the selection colour behind the value of grid cell
            // (1, 1), so the model's index (0, 0) has to be that cell, with the fixed row and
            // column not counted. ClearAndSelect replaces whatever selection setCurrentCell left.
            view.selectionModel()->select(
                QItemSelection(view.model()->index(0, 0), view.model()->index(0, 1)),
                QItemSelectionModel::ClearAndSelect);
        }
        return disabled(std::move(grid), enabled);
    };
}

Shows button(bool enabled)
{
    return [enabled](const QString &value) {
        auto button = std::make_unique<QPushButton>(value);
        // Colour values have blue in the high byte: 0xFF0000 is blue here, and the 0xFFFF of
        // kYellow is green plus red.
        controls::setButtonColor(*button, colorValue(0xFF0000), Qt::white);
        return disabled(std::move(button), enabled);
    };
}

struct Shown {
    const char *name;
    Shows shows;
    Look look;
    // Read only for Look::Own; rows with another look leave it invalid.
    QColor own = {};
};

const QColor kRed = colorValue(faultcolors::kRequired);
const QColor kOrange = colorValue(faultcolors::kCharacter);
const QColor kMagenta = colorValue(faultcolors::kLength);
const QColor kBlue = colorValue(faultcolors::kFileMissing);
const QColor kYellow = colorValue(0xFFFF);

// Filled before main runs, when there is no QApplication and no widget may be made yet. So a row
// holds a function that makes its widget later, inside drawn().
const Shown kShown[] = {
    {"disabled text box", box<controls::TextBox>(), Look::Disabled},
    {"disabled text box, required and empty", box<controls::TextBox>(kRed), Look::Own, kRed},
    {"disabled text box, yellow before the check", box<controls::TextBox>(kYellow), Look::Own, kYellow},
    {"disabled text box, file missing", box<controls::TextBox>(kBlue), Look::Own, kBlue},
    {"disabled multi-line box", box<controls::MultiLineTextBox>(), Look::Disabled},
    {"disabled multi-line box, too long", box<controls::MultiLineTextBox>(kMagenta), Look::Own, kMagenta},
    {"disabled date box", box<controls::DateBox>(), Look::Disabled},
    {"disabled date box, no date", box<controls::DateBox>(kOrange), Look::Own, kOrange},
    {"disabled combo box", combo(), Look::Disabled},
    {"disabled combo box, yellow before the check", combo(kYellow), Look::Own, kYellow},
    {"disabled label", [](const QString &value) { return disabled(std::make_unique<QLabel>(value)); },
     Look::Disabled},
    {"read-only grid", grid(true), Look::White},
    {"read-only grid, selected cells", grid(true, {}, true), Look::Selection},
    {"disabled grid", grid(false), Look::Disabled},
    {"disabled grid, required and empty", grid(false, kRed), Look::Own, kRed},
    {"disabled grid, bad character", grid(false, kOrange), Look::Own, kOrange},
    {"disabled grid, too long", grid(false, kMagenta), Look::Own, kMagenta},
    {"disabled grid, file missing", grid(false, kBlue), Look::Own, kBlue},
    {"blue button", button(true), Look::Own, kBlue},
    {"disabled blue button", button(false), Look::GreyButton},
};

QImage drawn(const Shows &shows, const QString &value)
{
    std::unique_ptr<QWidget> widget = shows(value);
    // The fixed width and a height taken from the size hint are meant to give both drawings of a
    // row one size, without which the pixels could not be compared.
    widget->resize(360, std::max(widget->sizeHint().height(), 28));
    widget->move(100, 100); // away from the pointer, which would light a button up
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()))
        qWarning("the widget was not shown");
    // RGB32 has no transparency, so pixel() returns 0xff in its top byte and two pixels are equal
    // exactly when their colours are.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

/// The program's own set-up: Qt's buttons speak Japanese whatever the locale, and what a
/// read-only window shows can be read.
class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        // Moves the pointer off the place at (100, 100) where drawn() shows its widgets.
        QCursor::setPos(0, 0);
    }

    void translatesQtsOwnButtons()
    {
        // English is made the default and the set-up is run again, so a Japanese button text
        // cannot come from the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setUpApplication(*qApp);
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Velmora2012"));
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }

    void valuesReadAsDrawn_data()
    {
        // Passing the index instead of the row itself spares Shown from having to be a metatype.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kShown)); ++i)
            QTest::newRow(kShown[i].name) << i;
    }

    /// Drawn with its value and without it: the pixels that differ are the text's. The
    /// colour behind them is the most common one there in the drawing without the value;
    /// the text's core is the pixel that stands out most from it.
    void valuesReadAsDrawn()
    {
        QFETCH(int, index);
        const Shown &shown = kShown[index];
        const QImage with = drawn(shown.shows, QStringLiteral("設計図書 2012-04-01 PLAN0001.PDF"));
        const QImage without = drawn(shown.shows, QString());
        QCOMPARE(with.size(), without.size());

        QHash<QRgb, int> behind;
        QList<QColor> text;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    // Counts the colour that the drawing without the value has at this place,
                    // while the list below collects what the text put there.
                    ++behind[without.pixel(x, y)];
                    text << with.pixelColor(x, y);
                }
            }
        }
        // Also makes sure that the search for the background colour below has something to search.
        QVERIFY2(text.size() > 50, "no text drawn");
        // 0 is no key of the hash, as the pixels carry 0xff in the top byte, so behind.value(0) is
        // 0 and the first colour replaces it. With white counted 900 times and a grey 40 times,
        // white wins in whatever order the hash is walked.
        QRgb back = 0;
        for (auto it = behind.cbegin(); it != behind.cend(); ++it) {
            if (it.value() > behind.value(back))
                back = it.key();
        }
        const QColor background(back);
        double contrast = 1;
        for (const QColor &pixel : std::as_const(text))
            contrast = std::max(contrast, controls::contrastRatio(pixel, background));
        // Printed before the check, so the log has the ratio and the background of failing rows
        // too.
        qInfo("%s: %.2f to 1 on %s", shown.name, contrast, qPrintable(background.name()));
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast, 'f', 2)));

        const QPalette palette = QApplication::palette();
        switch (shown.look) {
        case Look::Disabled:
            QCOMPARE(background, palette.color(QPalette::Disabled, QPalette::Base));
            // Without this line the row would also pass under a palette with one base colour for
            // both states, and Disabled could not be told from White.
            QVERIFY(background != palette.color(QPalette::Active, QPalette::Base));
            break;
        case Look::White:
            QCOMPARE(background, palette.color(QPalette::Active, QPalette::Base));
            break;
        case Look::Own:
            QCOMPARE(background, shown.own);
            break;
        case Look::Selection:
            QCOMPARE(background, palette.color(QPalette::Highlight));
            break;
        case Look::GreyButton:
            // Saturation is 0 when red, green and blue are equal, so any grey passes; the blue
            // given to the button would have 255.
            QCOMPARE(background.hsvSaturation(), 0);
            break;
        }
    }
};

// Makes the QApplication that qApp stands for and that widgets cannot do without.
QTEST_MAIN(TestApplication)
#include "test_application.moc"
