/*
 * Turns a kind's table of boxes and notes into the widgets of the first tab and wires their edits
 * to the window's handlers. buildFirstTab walks the table and hands each entry to buildBox, which
 * makes the text box, registers it under its item number, lets connectBox attach the key and
 * change handling, and calls buildFace where a combo box or date box stands in front. The hidden
 * text box still holds the value then, and faceLeft runs when the user is done with the face. The
 * model must exist before the boxes are built, because buildBox asks it which items are required.
 */
#include "editor/index/indexeditor.h"

#include "common/globals.h"
#include "common/inputhelpers.h"
#include "common/lengthcut.h"
#include "controls/backcolor.h"
#include "controls/colorvalue.h"
#include "controls/datebox.h"
#include "controls/errortrap.h"
#include "controls/multilinetextbox.h"
#include "controls/plaintext.h"
#include "controls/textbox.h"
#include "editor/itemcolors.h"

#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

// The building of the index editor's first tab and hidden controls, from the kind's table.

QWidget *IndexEditor::buildFirstTab()
{
    auto *page = new QWidget;
    QGroupBox *frames[4];
    QGridLayout *layouts[4];
    // The next free row of each frame. Boxes are placed first and the notes carry on from the same
    // counters, so a frame with three boxes in rows 0 to 2 gets its first note in row 3.
    int rows[4] = {};
    for (int i = 0; i < 4; ++i) {
        frames[i] = new QGroupBox(QString::fromUtf16(m_kind.frameCaptions[i]), page);
        layouts[i] = new QGridLayout(frames[i]);
        layouts[i]->setColumnStretch(1, 1);
        layouts[i]->setVerticalSpacing(3);
        layouts[i]->setContentsMargins(6, 4, 6, 4);
    }
    for (const IndexBox &def : m_kind.boxes) {
        buildBox(def, *layouts[def.frame], rows[def.frame], frames[def.frame]);
        ++rows[def.frame];
    }
    for (const IndexNote &note : m_kind.notes) {
        auto *label = new QLabel(QString::fromUtf16(note.text), frames[note.frame]);
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(QString::fromUtf16(note.name));
        // The note spans all three columns: label, box and picker.
        layouts[note.frame]->addWidget(label, rows[note.frame]++, 0, 1, 3);
        m_notes.push_back(label);
    }
    for (int i = 0; i < 4; ++i)
        layouts[i]->setRowStretch(rows[i], 1); // spare height below the rows, not between them

    // The work frame, the largest, on the left; the media, the orderer and the contractor
    // above one another on the right.
    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(frames[1], 0, 0, 4, 1);
    layout->addWidget(frames[0], 0, 1);
    layout->addWidget(frames[2], 1, 1);
    layout->addWidget(frames[3], 2, 1);
    // The work frame spans rows 0 to 3, but row 3 is empty on the right. Giving that row the
    // stretch puts spare height there, so the three right-hand frames are not pulled apart.
    layout->setRowStretch(3, 1);
    layout->addWidget(makeSizeLabel(QStringLiteral("lblSize0"), page), 4, 1,
                      Qt::AlignRight | Qt::AlignBottom);
    // Spare width is shared three parts to two, as far as the widgets' minimum widths allow.
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    return page;
}

// Fills one grid row: the label in column 0, the box or its face in column 1, and the picker
// button, if there is one, in column 2. The box is registered and connected even when a face hides
// it, so code that looks boxes up by item treats both cases alike.
void IndexEditor::buildBox(const IndexBox &def, QGridLayout &layout, int row, QWidget *frame)
{
    auto *label = new QLabel(QString::fromUtf16(def.label), frame);
    label->setTextFormat(Qt::PlainText);
    // Required items are named in blue.
    if (m_model->items().item(def.item).need == kRequired) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, controls::colorValue(kRequiredHeader));
        label->setPalette(palette);
    }
    // Beside a three-line box the label stays level with the first line; the empty alignment
    // leaves it centred on a single-line box.
    layout.addWidget(label, row, 0, def.multiLine ? Qt::AlignTop : Qt::Alignment());

    controls::TextInput *input = nullptr;
    if (def.multiLine) {
        auto *box = new controls::MultiLineTextBox(frame);
        // Room for three lines: with a line spacing of 16 pixels the height is 16 * 3 + 12 = 60.
        box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
        input = box;
    } else {
        input = new controls::TextBox(frame);
    }
    input->setIndex(def.item);
    QWidget *widget = input->widget();
    widget->setObjectName(QStringLiteral("txtInput(%1)").arg(def.item));
    if (def.tooltip)
        controls::setPlainToolTip(*widget, QString::fromUtf16(def.tooltip));
    if (def.imeOff)
        input->setInputMethodOn(false);
    // The colour is written blue, green, red from the high byte down, so 0x0000FFFF is no blue
    // with full green and red: yellow.
    if (m_kind.yellowBoxes && !def.multiLine)
        input->setBackColor(controls::colorValue(0x0000FFFF));
    m_boxes.push_back(input);
    // Keeps a pointer into the kind's table, not a copy, so the table must outlive the window.
    m_defs.insert(def.item, &def);
    addEditingControl(widget);
    connectBox(*input, def);

    if (def.face != BoxFace::None) {
        widget->hide(); // it holds the value; the face is what the user edits
        buildFace(def, frame, layout, row);
    } else {
        // A box without a picker also takes column 2; with one it must leave that column free for
        // the button.
        layout.addWidget(widget, row, 1, 1, def.pickerListKind >= 0 ? 1 : 2);
    }

    if (def.pickerListKind >= 0) {
        auto *button = new QPushButton(QStringLiteral("選択"), frame);
        button->setObjectName(QString::fromUtf16(def.pickerName));
        // In a dialog an auto-default button can answer the Enter key, so Enter in a neighbouring
        // box could open the list.
        button->setAutoDefault(false);
        button->setFixedHeight(widget->sizeHint().height());
        layout.addWidget(button, row, 2);
        m_pickers.insert(def.item, button);
        addEditingControl(button);
        const int listKind = def.pickerListKind;
        const QString handler = QString::fromUtf16(def.pickerName) + QStringLiteral("_Click");
        connect(button, &QPushButton::clicked, this, [this, listKind, handler] {
            controls::trapErrors(errorTitle(handler), [&] {
                // Pending entries are committed before the selection window opens. The list kind
                // travels in the global g_nListKind because showListSelect is not passed it.
                commitEntries();
                g_nListKind = listKind;
                shell().showListSelect(this, *this);
            });
        });
    }
}

namespace {

/// Runs the slot when the watched widget loses the focus to another control (not to the
/// drop-down of a combo box or a context menu).
class FocusLeave : public QObject
{
public:
    // The watched widget becomes the QObject parent and deletes the filter with itself, so nobody
    // else may delete it first.
    FocusLeave(QWidget *watched, std::function<void()> slot) : QObject(watched), m_slot(std::move(slot))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // Switching to another window also sends a focus-out, but the control gets the focus
            // back on return, so that does not count as leaving it.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                m_slot();
        }
        // False passes the event on. Returning true would keep the widget from seeing its own loss
        // of focus.
        return false;
    }

private:
    std::function<void()> m_slot;
};

/// Empties the clipboard when the right button goes down on the box, so that its context
/// menu has nothing to paste into a box that takes only digits.
class ClipboardClearer : public QObject
{
public:
    explicit ClipboardClearer(QWidget *watched) : QObject(watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter sees the press before the context menu is asked for, so the menu is built
        // with the clipboard already empty.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            QGuiApplication::clipboard()->clear();
        return false;
    }
};

} // namespace

// Attaches the key filter, the length check after each change and the commit handler. The lambdas
// copy the key rule and the item number, so they do not depend on def staying valid.
void IndexEditor::connectBox(controls::TextInput &input, const IndexBox &def)
{
    const BoxKeys keys = def.keys;
    input.setKeyFilter([keys](int code) {
        // Enter and line feed are refused ahead of the box's own rule, in multi-line boxes too,
        // and answered with a beep.
        if (code == 13 || code == 10) {
            controls::beep();
            return false;
        }
        switch (keys) {
        case BoxKeys::Digits:
            return fIsNumKey(code);
        case BoxKeys::Ascii:
            return fIsAsciiKey(code);
        case BoxKeys::Any:
            break;
        }
        return true;
    });
    controls::TextInput *box = &input;
    input.onChanged(this, [this, box] {
        controls::trapErrors(errorTitle(QStringLiteral("txtInput_Change")),
                             [&] { fLimitTextInput(*box, *m_model); });
    });
    const int item = def.item;
    input.onCommitted(this, [this, item] { txtInput_LostFocus(item); });
    if (def.clearsClipboard)
        new ClipboardClearer(input.widget());
}

// Makes the control that the user edits in place of the hidden box. A combo box reports through
// FocusLeave and a date box through its committed signal, and both end in faceLeft with the item
// number, which leads to the face and to the box behind it.
void IndexEditor::buildFace(const IndexBox &def, QWidget *frame, QGridLayout &layout, int row)
{
    QWidget *face = nullptr;
    const int item = def.item;
    if (def.face == BoxFace::Combo) {
        auto *combo = new QComboBox(frame);
        combo->setEditable(true);
        // Without this, pressing Enter would add the typed text to the list of entries.
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const char16_t *entry : def.faceList)
            combo->addItem(QString::fromUtf16(entry));
        // Adding the first entry to an empty combo box selects it; clearing index and text makes
        // the face start blank.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
        // activated fires on a choice by the user, not when code sets the index, so filling the
        // face from the model does not run the handler.
        if (item == kMediaKind)
            connect(combo, &QComboBox::activated, this, [this] { cmbMedia_Click(); });
        m_focusWatchers.push_back(new FocusLeave(combo, [this, item] { faceLeft(item); }));
        if (m_kind.yellowBoxes)
            controls::applyBackColor(*combo, controls::colorValue(0x0000FFFF));
        face = combo;
    } else {
        auto *date = new controls::DateBox(frame);
        connect(date, &controls::DateBox::committed, this, [this, item] { faceLeft(item); });
        face = date;
    }
    face->setObjectName(QString::fromUtf16(def.faceName));
    if (def.faceTooltip)
        controls::setPlainToolTip(*face, QString::fromUtf16(def.faceTooltip));
    // A date box keeps its natural width at the left, while a combo box fills columns 1 and 2.
    if (def.face == BoxFace::Date)
        layout.addWidget(face, row, 1, Qt::AlignLeft);
    else
        layout.addWidget(face, row, 1, 1, 2);
    m_faces.insert(item, face);
    addEditingControl(face);
}

void IndexEditor::buildHiddenCommands()
{
    // Built as every window of the kind has them; nothing shows them.
    auto *create = new QPushButton(QStringLiteral("管理ファイル作成"), this);
    create->setObjectName(QStringLiteral("cmdXmlFileCreate"));
    connect(create, &QPushButton::clicked, this, &IndexEditor::cmdXmlFileCreate_Click);
    auto *open = new QPushButton(QStringLiteral("管理ファイル修正"), this);
    open->setObjectName(QStringLiteral("cmdXmlFileOpen"));
    connect(open, &QPushButton::clicked, this, &IndexEditor::cmdXmlFileOpen_Click);
    auto *csv = new QPushButton(QStringLiteral("CSVファイル読込み"), this);
    csv->setObjectName(QStringLiteral("cmdCsvFileOpen"));
    csv->setEnabled(false);
    for (QPushButton *button : {create, open, csv})
        button->hide();
    if (m_kind.typeComboItem >= 0) {
        m_typeCombo = new QComboBox(this);
        m_typeCombo->setObjectName(QStringLiteral("cboGyomuType"));
        m_typeCombo->setEditable(true);
        if (m_kind.typeComboTip)
            controls::setPlainToolTip(*m_typeCombo, QString::fromUtf16(m_kind.typeComboTip));
        m_typeCombo->hide();
        const int item = m_kind.typeComboItem;
        m_focusWatchers.push_back(new FocusLeave(m_typeCombo, [this, item] {
            controls::trapErrors(errorTitle(QStringLiteral("cboGyomuType_LostFocus")), [&] {
                // An entry in the box wins: the combo box's text goes to the model only while the
                // box is empty at the moment the focus leaves.
                if (box(item)->text().isEmpty())
                    m_model->setValueFromTextBox(m_typeCombo->currentText(), item);
            });
        }));
    }
}
