#include "editor/index/indexeditor.h"

#include "common/confirmdiscard.h"
#include "common/fileroutines.h"
#include "common/formplacement.h"
#include "common/globals.h"
#include "common/inputhelpers.h"
#include "common/lengthcut.h"
#include "common/programfolder.h"
#include "common/settings.h"
#include "controls/backcolor.h"
#include "controls/colorvalue.h"
#include "controls/datebox.h"
#include "controls/errortrap.h"
#include "controls/filedialog.h"
#include "controls/multilinetextbox.h"
#include "controls/plaintext.h"
#include "controls/statusbar.h"
#include "controls/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kCdR = QStringLiteral("CD-R");

/// The handler name of a control, without the index of its array ("ImDate(0)" → "ImDate").
QString controlArray(const char16_t *name)
{
    return QString::fromUtf16(name).section(u'(', 0, 0);
}

bool holdsFocus(QWidget *widget, QWidget *focus)
{
    return focus && (widget == focus || widget->isAncestorOf(focus));
}

} // namespace

IndexEditor::IndexEditor(const IndexEditorKind &kind, editor::Shell &shell, QWidget *parent)
    : EditorWindow(kind.window, shell, parent), m_kind(kind), m_model(kind.makeModel())
{
    setObjectName(QString::fromUtf16(kind.window.formName));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabBasicInf"));
    m_tabs->addTab(buildFirstTab(), QString::fromUtf16(kind.tabCaptions[0]));

    m_grids = new IndexGrids(kind.grids(), this);
    auto *second = new QWidget;
    auto *grids = new QVBoxLayout(second);
    grids->addWidget(m_grids->facilityFrame(), 3);
    grids->addWidget(m_grids->buildingFrame(), 3);
    grids->setContentsMargins(6, 6, 6, 6);
    grids->addWidget(m_grids->reservedFrame(), 1);
    grids->addWidget(makeSizeLabel(QStringLiteral("lblSize1"), second));
    m_tabs->addTab(second, QString::fromUtf16(kind.tabCaptions[1]));
    for (int tab = 0; tab < 2; ++tab)
        m_tabs->setTabToolTip(tab, controls::plainToolTip(QString::fromUtf16(kind.tabTips[tab])));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { tabBasicInf_Click(); });
    m_tabs->setCornerWidget(takeGuideBar(), Qt::TopRightCorner);

    m_status = new controls::StatusBar(this);
    m_status->setObjectName(QStringLiteral("sbStatusBar"));
    m_status->setSizeGripEnabled(false);
    m_status->addPanel(controls::StatusBar::Panel::Text, QStringLiteral("ｽﾃｰﾀｽ"), true);
    m_status->addPanel(controls::StatusBar::Panel::Date);
    m_status->addPanel(controls::StatusBar::Panel::Time);
    setBody(m_tabs, m_status);
    buildHiddenCommands();

    Form_Load();
}

IndexEditor::~IndexEditor()
{
    // The boxes and faces go with the window's children, after this part of the window:
    // none of them may store a value as it loses the focus then.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    for (controls::TextInput *input : m_boxes)
        disconnect(input->notifier(), nullptr, this, nullptr);
    for (QWidget *face : std::as_const(m_faces))
        disconnect(face, nullptr, this, nullptr);
    qDeleteAll(m_focusWatchers);
    m_grids->setModel(nullptr);
}

QWidget *IndexEditor::buildFirstTab()
{
    auto *page = new QWidget;
    QGroupBox *frames[4];
    QGridLayout *layouts[4];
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
    layout->setRowStretch(3, 1);
    layout->addWidget(makeSizeLabel(QStringLiteral("lblSize0"), page), 4, 1,
                      Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    return page;
}

void IndexEditor::buildBox(const IndexBox &def, QGridLayout &layout, int row, QWidget *frame)
{
    auto *label = new QLabel(QString::fromUtf16(def.label), frame);
    label->setTextFormat(Qt::PlainText);
    // Required items are named in blue.
    if (m_model->items().item(def.item).need == kRequired) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, controls::colorValue(0xFF0000));
        label->setPalette(palette);
    }
    layout.addWidget(label, row, 0, def.multiLine ? Qt::AlignTop : Qt::Alignment());

    controls::TextInput *input = nullptr;
    if (def.multiLine) {
        auto *box = new controls::MultiLineTextBox(frame);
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
        widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (m_kind.yellowBoxes && !def.multiLine)
        input->setBackColor(controls::colorValue(0x0000FFFF));
    m_boxes.push_back(input);
    m_defs.insert(def.item, &def);
    addEditingControl(widget);
    connectBox(*input, def);

    if (def.face != BoxFace::None) {
        widget->hide(); // it holds the value; the face is what the user edits
        buildFace(def, frame, layout, row);
    } else {
        layout.addWidget(widget, row, 1, 1, def.pickerListKind >= 0 ? 1 : 2);
    }

    if (def.pickerListKind >= 0) {
        auto *button = new QPushButton(QStringLiteral("選択"), frame);
        button->setObjectName(QString::fromUtf16(def.pickerName));
        button->setAutoDefault(false);
        button->setFixedHeight(widget->sizeHint().height());
        layout.addWidget(button, row, 2);
        m_pickers.insert(def.item, button);
        addEditingControl(button);
        const int listKind = def.pickerListKind;
        const QString handler = QString::fromUtf16(def.pickerName) + QStringLiteral("_Click");
        connect(button, &QPushButton::clicked, this, [this, listKind, handler] {
            controls::trapErrors(errorTitle(handler), [&] {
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
    FocusLeave(QWidget *watched, std::function<void()> slot) : QObject(watched), m_slot(std::move(slot))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                m_slot();
        }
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
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            QGuiApplication::clipboard()->clear();
        return false;
    }
};

} // namespace

void IndexEditor::connectBox(controls::TextInput &input, const IndexBox &def)
{
    const BoxKeys keys = def.keys;
    input.setKeyFilter([keys](int code) {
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

void IndexEditor::buildFace(const IndexBox &def, QWidget *frame, QGridLayout &layout, int row)
{
    QWidget *face = nullptr;
    const int item = def.item;
    if (def.face == BoxFace::Combo) {
        auto *combo = new QComboBox(frame);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const char16_t *entry : def.faceList)
            combo->addItem(QString::fromUtf16(entry));
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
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
    if (def.tooltip)
        controls::setPlainToolTip(*face, QString::fromUtf16(def.tooltip));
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
                if (box(item)->text().isEmpty())
                    m_model->setValueFromTextBox(m_typeCombo->currentText(), item);
            });
        }));
    }
}

void IndexEditor::Form_Load()
{
    controls::trapErrors(errorTitle(QStringLiteral("Form_Load")), [&] {
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        for (QWidget *face : std::as_const(m_faces)) {
            if (auto *date = qobject_cast<controls::DateBox *>(face))
                date->setText(today);
        }
        g_nIndexTab = -1;
        fSetFormPos(*this);
        ObjEnable(g_nStartMode != kModeInspect);
        emptyNotes(false);
        for (auto it = m_pickers.cbegin(); it != m_pickers.cend(); ++it) {
            if (m_defs.value(it.key())->pickerFollowsAgency)
                it.value()->setHidden(g_strAgencyFlag.toInt() != 0);
        }
        m_tabs->setCurrentIndex(0);
        tabBasicInf_Click();

        if (!m_model->readXml(filePath())) {
            // What was read before the fault is not shown: the window holds an empty model,
            // and a save asks before it replaces the file.
            setFileRead(false);
            auto empty = m_kind.makeModel();
            m_grids->setModel(empty.get());
            m_model = std::move(empty);
            for (controls::TextInput *input : m_boxes)
                m_model->displayValueToTextBox(*input, *this);
            return;
        }
        m_grids->setModel(m_model.get());
        showModel();
        if (g_nStartMode == kModeNew)
            applyNewDefaults();
        emptyNotes(true);
        if (g_nStartMode != kModeNew) {
            cmdCheck_Click();
            m_model->chkCharAll();
        }
        if (g_nStartMode == kModeNew)
            readContractor();
        setSizeLabels();
        m_grids->trimRows();
        setMediaFormatTip();
    });
}

void IndexEditor::showModel()
{
    for (controls::TextInput *input : m_boxes)
        m_model->displayValueToTextBox(*input, *this);
    m_grids->showModel();
}

void IndexEditor::applyNewDefaults()
{
    // Only empty items: a value that the user saved stays when the window opens again.
    for (const IndexDefault &value : m_kind.newDefaults) {
        if (!m_model->text(value.item).isEmpty())
            continue;
        const QString text = value.text ? QString::fromUtf16(value.text) : faceText(value.item);
        if (hasFace(value.item))
            setFaceText(value.item, text);
        box(value.item)->setText(text);
        txtInput_Changed(value.item);
    }
}

void IndexEditor::readContractor()
{
    if (!settingsFileExists())
        return;
    const std::pair<int, const char16_t *> values[] = {{m_kind.contractorCodeItem, m_kind.contractorCodeKey},
                                                       {m_kind.contractorNameItem, m_kind.contractorNameKey}};
    for (const auto &[item, key] : values) {
        if (!m_model->text(item).isEmpty())
            continue;
        box(item)->setText(
            fGetIniString(QStringLiteral("Param"), QString::fromUtf16(key), QString(), settingsFilePath()));
        txtInput_Changed(item);
    }
}

void IndexEditor::fileSaved()
{
    // The next new deliverable starts with this contractor.
    if (g_nStartMode != kModeNew || !settingsFileExists())
        return;
    fPutIniString(QStringLiteral("Param"), QString::fromUtf16(m_kind.contractorCodeKey),
                  box(m_kind.contractorCodeItem)->text(), settingsFilePath());
    fPutIniString(QStringLiteral("Param"), QString::fromUtf16(m_kind.contractorNameKey),
                  box(m_kind.contractorNameItem)->text(), settingsFilePath());
}

void IndexEditor::emptyNotes(bool afterRead)
{
    for (std::size_t i = 0; i < m_notes.size(); ++i) {
        if (m_kind.notes[i].emptiedAfterRead == afterRead) {
            m_notes[i]->clear();
            m_notes[i]->hide(); // an empty note takes no room
        }
    }
}

controls::TextInput *IndexEditor::box(int item) const
{
    for (controls::TextInput *input : m_boxes) {
        if (input->index() == item)
            return input;
    }
    return nullptr;
}

QComboBox *IndexEditor::comboFace(int item) const
{
    return qobject_cast<QComboBox *>(m_faces.value(item));
}

controls::DateBox *IndexEditor::dateFace(int item) const
{
    return qobject_cast<controls::DateBox *>(m_faces.value(item));
}

QPushButton *IndexEditor::picker(int item) const
{
    return m_pickers.value(item);
}

std::vector<controls::TextInput *> IndexEditor::inputBoxes()
{
    return m_boxes;
}

bool IndexEditor::hasFace(int item) const
{
    return m_faces.contains(item);
}

bool IndexEditor::isDateFace(int item) const
{
    return dateFace(item) != nullptr;
}

QString IndexEditor::faceText(int item) const
{
    if (const QComboBox *combo = comboFace(item))
        return combo->currentText();
    if (const controls::DateBox *date = dateFace(item))
        return date->text();
    return {};
}

void IndexEditor::setFaceText(int item, const QString &text)
{
    if (QComboBox *combo = comboFace(item)) {
        // An entry of the list is chosen as such, so that the keys move on from it.
        combo->setCurrentIndex(combo->findText(text));
        combo->setEditText(text);
        if (combo->lineEdit())
            combo->lineEdit()->setCursorPosition(0);
    } else if (controls::DateBox *date = dateFace(item)) {
        date->setText(text);
    }
}

void IndexEditor::setFaceColor(int item, const QColor &color)
{
    if (QComboBox *combo = comboFace(item))
        controls::applyBackColor(*combo, color);
    else if (controls::DateBox *date = dateFace(item))
        date->setBackColor(color);
}

controls::Grid &IndexEditor::facilityGrid()
{
    return m_grids->facilityGrid();
}

controls::Grid &IndexEditor::buildingGrid()
{
    return m_grids->buildingGrid();
}

controls::Grid &IndexEditor::reservedGrid()
{
    return m_grids->reservedGrid();
}

void IndexEditor::setInputText(int index, const QString &text)
{
    if (controls::TextInput *input = box(index))
        input->setText(text);
}

void IndexEditor::txtInput_Changed(int index)
{
    txtInput_LostFocus(index);
}

void IndexEditor::txtInput_LostFocus(int index)
{
    controls::trapErrors(errorTitle(QStringLiteral("txtInput_LostFocus")), [&] {
        const controls::TextInput *input = box(index);
        if (!input)
            return;
        QString text = input->text();
        if (index == m_kind.typeComboItem && text.isEmpty() && m_typeCombo)
            text = m_typeCombo->currentText();
        m_model->setValueFromTextBox(text, index);
    });
}

void IndexEditor::faceLeft(int item)
{
    const IndexBox *def = m_defs.value(item);
    controls::trapErrors(errorTitle(controlArray(def->faceName) + QStringLiteral("_LostFocus")), [&] {
        box(item)->setText(faceText(item));
        txtInput_Changed(item);
    });
}

void IndexEditor::cmbMedia_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("cmbMedia_Click")), [&] {
        const bool cd = faceText(kMediaKind) == kCdR;
        box(kMediaFormat)->setText(cd ? QStringLiteral("ISO9660LEVEL1") : QStringLiteral("UDF"));
        setMediaFormatTip();
        txtInput_Changed(kMediaFormat);
    });
}

void IndexEditor::setMediaFormatTip()
{
    controls::TextInput *format = box(kMediaFormat);
    controls::setPlainToolTip(*format->widget(), faceText(kMediaKind) == kCdR
                                                     ? QStringLiteral("ISO9660LEVEL1と記入する")
                                                     : QStringLiteral("UDFと記入する"));
}

void IndexEditor::tabBasicInf_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("tabBasicInf_Click")), [&] {
        const int tab = m_tabs->currentIndex();
        if (tab == g_nIndexTab)
            return;
        g_nIndexTab = tab;
        if (m_kind.tabBoxes.empty()) {
            for (int page = 0; page < m_tabs->count(); ++page)
                m_tabs->widget(page)->setEnabled(page == tab);
        } else if (g_nStartMode != kModeInspect) {
            for (int item : m_kind.tabBoxes)
                box(item)->widget()->setEnabled(tab == 0);
        }
    });
}

int IndexEditor::guidePage() const
{
    return m_tabs->currentIndex() + 1;
}

void IndexEditor::commitEntries()
{
    // The focused box or face has not been left yet, so it has not been stored.
    QWidget *focus = QApplication::focusWidget();
    for (controls::TextInput *input : m_boxes) {
        input->confirmComposition();
        if (holdsFocus(input->widget(), focus))
            txtInput_Changed(input->index());
    }
    for (auto it = m_faces.cbegin(); it != m_faces.cend(); ++it) {
        if (auto *date = qobject_cast<controls::DateBox *>(it.value()))
            date->confirmEdit();
        if (holdsFocus(it.value(), focus))
            faceLeft(it.key());
    }
    m_grids->commitEdits();
}

bool IndexEditor::saveModel(const QString &path)
{
    return m_model->saveXml(path);
}

void IndexEditor::checkModel()
{
    m_model->checkAll(*this);
    m_grids->showChecked();
}

void IndexEditor::setGridsEditable(bool editable)
{
    m_grids->setEditable(editable);
}

void IndexEditor::cmdXmlFileCreate_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("cmdXmlFileCreate_Click")), [&] {
        if (fConfirmDiscard() == controls::AnswerNo)
            return;
        auto empty = m_kind.makeModel();
        m_grids->setModel(empty.get());
        m_model = std::move(empty);
        for (controls::TextInput *input : m_boxes)
            input->setText(QString());
        m_grids->showModel();
    });
}

void IndexEditor::cmdXmlFileOpen_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("cmdXmlFileOpen_Click")), [&] {
        const QString title = QStringLiteral("業務管理ファイルの読込み");
        const QString start =
            !g_strLastOpen.isEmpty() && QFileInfo(g_strLastOpen).isDir() ? g_strLastOpen : fAppPath();
        const QString file =
            controls::openFileDialog(this, title, start, QStringLiteral("XMLﾌｧｲﾙ (*.XML)|*.XML"));
        if (file.isEmpty())
            return;
        if (!fFileExists(file)) {
            controls::messageBox(QStringLiteral("指定したファイルが存在しません。"), controls::Buttons::Ok,
                                 controls::Icon::Exclamation, title);
            return;
        }
        auto fresh = m_kind.makeModel();
        m_grids->setModel(fresh.get());
        m_model = std::move(fresh);
        for (controls::TextInput *input : m_boxes) {
            input->setText(QString());
            input->setBackColor(controls::colorValue(controls::kWindowColor));
        }
        if (!m_model->readXml(file))
            return;
        showModel();
        g_strLastOpen = QFileInfo(file).absolutePath();
        fPutIniString(QStringLiteral("Path"), QStringLiteral("LastOpen"), g_strLastOpen, settingsFilePath());
    });
}
