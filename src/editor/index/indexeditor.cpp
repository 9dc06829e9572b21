/*
 * Runs the window that edits an index file: it builds the tabs, reads the file on opening and
 * passes the user's entries on to the model. When a combo or date box is left, its text goes into
 * the hidden box behind it, and from there txtInput_Changed stores it. The window owns the model
 * while the grids hold only a pointer to it, so each replacement hands the grids the new model
 * before the old one is destroyed. The start mode g_nStartMode decides what follows a read:
 * defaults for a new file, a check for an existing one.
 */
#include "editor/index/indexeditor.h"

#include "common/confirmdiscard.h"
#include "common/formplacement.h"
#include "common/globals.h"
#include "common/programfolder.h"
#include "common/settings.h"
#include "controls/backcolor.h"
#include "controls/colorvalue.h"
#include "controls/datebox.h"
#include "controls/errortrap.h"
#include "controls/plaintext.h"
#include "controls/statusbar.h"
#include "controls/textinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Compared with the media combo's text as a whole, so it must be spelt exactly like the entry
// there.
const QString kCdR = QStringLiteral("CD-R");

/// The handler name of a control, without the index of its array ("ImDate(0)" → "ImDate").
QString controlArray(const char16_t *name)
{
    return QString::fromUtf16(name).section(u'(', 0, 0);
}

// The focus may lie in a child, such as the line edit inside a combo box, so comparing the widget
// alone would miss it. Without any focus the answer is false.
bool holdsFocus(QWidget *widget, QWidget *focus)
{
    return focus && (widget == focus || widget->isAncestorOf(focus));
}

} // namespace

// Only a reference to the kind is kept, so it must outlive the window. Form_Load comes last
// because it works on the tabs, grids and boxes that are built before it.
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
    // Connected only after both pages are in: adding the first page to an empty QTabWidget changes
    // the current index, and the handler would run in a half-built window.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { tabBasicInf_Click(); });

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
    // The combo boxes own these watchers and would delete them later. Deleting them now is
    // allowed, since a QObject takes itself off its parent's list as it goes.
    qDeleteAll(m_focusWatchers);
    // The model is destroyed with this object's members, before the child widgets go, so the grids
    // must let go of it here.
    m_grids->setModel(nullptr);
}

// The order matters: the date boxes get today's date first, because displayValueToTextBox takes an
// empty date from its face. Then the file is read and shown, and only then checked, because the
// check reads the texts out of the boxes.
void IndexEditor::Form_Load()
{
    controls::trapErrors(errorTitle(QStringLiteral("Form_Load")), [&] {
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        for (QWidget *face : std::as_const(m_faces)) {
            if (auto *date = qobject_cast<controls::DateBox *>(face))
                date->setText(today);
        }
        // No tab has the index -1, so the call of tabBasicInf_Click below does not take the first
        // tab for one already handled.
        g_nIndexTab = -1;
        fSetFormPos(*this);
        ObjEnable(g_nStartMode != kModeInspect);
        emptyNotes(false);
        for (auto it = m_pickers.cbegin(); it != m_pickers.cend(); ++it) {
            // An empty flag, or one that is not a number, converts to 0 and leaves the button
            // shown.
            if (m_defs.value(it.key())->pickerFollowsAgency)
                it.value()->setHidden(g_strAgencyFlag.toInt() != 0);
        }
        m_tabs->setCurrentIndex(0);
        // Called directly because setCurrentIndex gives no signal when the first tab is already
        // the current one.
        tabBasicInf_Click();

        if (!m_model->readXml(filePath())) {
            // What was read before the fault is not shown: the window holds an empty model,
            // and a save asks before it replaces the file.
            setFileRead(false);
            auto empty = m_kind.makeModel();
            // The grids change over before the assignment below destroys the old model. The
            // pointer stays valid, since the move passes on ownership and not the object.
            m_grids->setModel(empty.get());
            m_model = std::move(empty);
            // Nothing was read, so the dates keep today's date in every start mode: an
            // inspection leaves a date empty only where the file that it read has none.
            for (auto it = m_faces.cbegin(); it != m_faces.cend(); ++it) {
                if (auto *date = qobject_cast<controls::DateBox *>(it.value()))
                    m_model->setText(it.key(), date->text());
            }
            for (controls::TextInput *input : m_boxes)
                m_model->displayValueToTextBox(*input, *this);
            // After a failed read there are no defaults, no check and no trimming of rows, and the
            // notes due to be emptied after the read stay.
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
        // This comes after applyNewDefaults, and both skip items that are filled, so a default
        // wins over the settings if both name the same item.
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
        // A default without a text of its own takes what the face shows at this moment.
        const QString text = value.text ? QString::fromUtf16(value.text) : faceText(value.item);
        if (hasFace(value.item))
            setFaceText(value.item, text);
        // The box must have its text before the next call, which stores what it finds there. An
        // item in newDefaults therefore needs a box.
        box(value.item)->setText(text);
        txtInput_Changed(value.item);
    }
}

// Fills in the contractor's code and name that fileSaved stored under the same keys. Values
// already in the model stay.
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
    // Both values are taken from the boxes. Without a settings file this point is not reached, so
    // none is created here.
    fPutIniString(QStringLiteral("Param"), QString::fromUtf16(m_kind.contractorCodeKey),
                  box(m_kind.contractorCodeItem)->text(), settingsFilePath());
    fPutIniString(QStringLiteral("Param"), QString::fromUtf16(m_kind.contractorNameKey),
                  box(m_kind.contractorNameItem)->text(), settingsFilePath());
}

// Form_Load calls this with false before the read and with true after it, so each note is emptied
// at one of the two moments. m_notes and the kind's notes must be in the same order, as one index
// serves both.
void IndexEditor::emptyNotes(bool afterRead)
{
    for (std::size_t i = 0; i < m_notes.size(); ++i) {
        if (m_kind.notes[i].emptiedAfterRead == afterRead) {
            m_notes[i]->clear();
            m_notes[i]->hide(); // an empty note takes no room
        }
    }
}

// Gives null for an item without a box. Several callers use the result untested and so rely on the
// item having one.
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
    // An item without a face gives a null pointer, which the cast passes on, so null means either
    // no face or a face of another type.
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
        // findText gives -1 for a text that is not in the list, which leaves no entry chosen; this
        // line then still shows the text in an editable combo. Setting the cursor to 0 keeps the
        // start of a long text in view.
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

// Changes the box only and makes no call to store the text; that is what txtInput_Changed is for.
// An index without a box is ignored.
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
        // Only the model receives the combo's text here; the box itself stays empty.
        if (index == m_kind.typeComboItem && text.isEmpty() && m_typeCombo)
            text = m_typeCombo->currentText();
        m_model->setValueFromTextBox(text, index);
    });
}

void IndexEditor::faceLeft(int item)
{
    // Used without a test, so every item with a face must also have its entry in m_defs.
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
        // Any media kind other than CD-R, an empty one included, gives UDF. A format typed by hand
        // is replaced.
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
        // Form_Load calls this directly as well as through the signal, so a second call for the
        // same tab does nothing.
        if (tab == g_nIndexTab)
            return;
        g_nIndexTab = tab;
        // A kind without tabBoxes switches whole pages. This cannot enable a control that was
        // disabled on its own, as Qt keeps such a child disabled when its parent is enabled.
        if (m_kind.tabBoxes.empty()) {
            for (int page = 0; page < m_tabs->count(); ++page)
                m_tabs->widget(page)->setEnabled(page == tab);
        } else if (g_nStartMode != kModeInspect) {
            // These boxes are switched one by one, which would undo an earlier disabling; hence
            // the branch leaves out the inspection mode.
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
        // Text still being composed is confirmed in every box first, so that the focused one is
        // stored with its full text.
        input->confirmComposition();
        if (holdsFocus(input->widget(), focus))
            txtInput_Changed(input->index());
    }
    for (auto it = m_faces.cbegin(); it != m_faces.cend(); ++it) {
        // The date must be confirmed before faceLeft reads it, or the digits just typed could be
        // missed.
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
    // checkAll leaves the colours of facilities and buildings, and any records it replaced, in the
    // model only, so the grids are brought up to date afterwards.
    m_grids->showChecked();
}

void IndexEditor::setGridsEditable(bool editable)
{
    m_grids->setEditable(editable);
}

void IndexEditor::cmdXmlFileCreate_Click()
{
    controls::trapErrors(errorTitle(QStringLiteral("cmdXmlFileCreate_Click")), [&] {
        // Only the answer No stops the command; any other goes on and replaces the model.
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
        const QString file = chooseFileToRead(QStringLiteral("業務管理ファイルの読込み"));
        // No file was chosen, so the window and its model stay as they are.
        if (file.isEmpty())
            return;
        auto fresh = m_kind.makeModel();
        m_grids->setModel(fresh.get());
        m_model = std::move(fresh);
        for (controls::TextInput *input : m_boxes) {
            input->setText(QString());
            // Removes the colours that a check of the former file left on the boxes.
            input->setBackColor(controls::colorValue(controls::kWindowColor));
        }
        // The former model is already gone here, so after a failed read the boxes stay empty and
        // the folder is not remembered.
        if (!m_model->readXml(file))
            return;
        showModel();
        rememberFolderOf(file);
    });
}
