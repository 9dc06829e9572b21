#pragma once
// The grid half of a list editor window. On the first tab: the record grid (documents or
// drawings) with its 行選択 box and row buttons. On the second tab: the chooser of the
// record whose nested lists are shown (with the labels that name it), the grid of its
// original files, its remark box and its 予備 grid, each grid with its row commands.
//
// Every finished cell edit goes into the model at once; a file pick, a drop, the Delete
// key and a preset of a blank row take the same road as a typed edit. The row commands
// change grid and model together. A kind supplies its columns, captions, code lists,
// error titles and the few named options in which the three list editors differ
// (ListGridKind); the shared code never asks which kind it is.

#include "controls/grid.h"

#include <QObject>
#include <QString>

#include <memory>

class ListFile;
struct ListGridKind;
class QComboBox;
class QGroupBox;
class QWidget;

namespace controls {
class MultiLineTextBox;
}

class ListGrids : public QObject
{
    Q_OBJECT
public:
    /// Builds and sets up the three grids (numbered rows, headers, widths, drop-down lists
    /// from the kind's code lists, column data), the chooser and the remark box; no model
    /// yet. A code list that cannot be read shows its messages and leaves its column free.
    ListGrids(const ListGridKind &kind, QWidget *parent);
    ~ListGrids() override;

    // The frames for the window to lay out.
    QGroupBox *recordFrame() const;   ///< tab 0: the record grid, 行選択 and the row buttons
    QGroupBox *chooserFrame() const;  ///< tab 1: the chooser, its hints and the labels naming the record
    QGroupBox *originalFrame() const; ///< tab 1: the original-file grid with its row commands
    QGroupBox *otherFrame() const; ///< tab 1: その他: the remark box and the 予備 grid with its row commands

    controls::Grid &recordGrid() const;
    controls::Grid &originalGrid() const;
    controls::Grid &reservedGrid() const;
    QComboBox &chooser() const;
    /// The remark box (受注者説明文); its index() is the remark's item. The window lists it
    /// among its input boxes, so that the model shows and colours it.
    controls::MultiLineTextBox &remarkBox() const;

    /// The model that the grids edit; until it is given, moving through the grids does
    /// nothing. A window that releases its model before its widgets takes it back first
    /// (setModel(nullptr)), so that no late edit reaches a dead model.
    void setModel(ListFile *model);

    /// Editable (start modes 0 and 1) or read-only with grey text (start mode 2); the
    /// 行選択 boxes and the remark box follow.
    void setEditable(bool editable);

    /// After a read: the records shown (every one of them: the grid grows to them), the
    /// chooser refilled with the first record chosen, the grids fitted.
    void showModel();
    /// At the end of the opening: rows removed from the end down to what the lists need,
    /// never below the kind's least rows; the bounds are the model's for its original files
    /// and 予備 entries. The chosen record's lists stay whole.
    void trimRows(int originalBound, int reserveBound);
    /// After a check: the record grid's colours stand; the chosen record's originals,
    /// remark and 予備 shown again with theirs.
    void showChecked();

    /// Refills the chooser from the record grid's file names and shows the first record
    /// afresh (or empties and disables the second tab's controls when none has a name).
    /// The window calls it when the second tab is shown.
    void refillChooser();
    /// Tab stops for the tab shown: the record grid on tab 0 only, the chooser, the two
    /// grids and the remark box on tab 1 only.
    void setTabStops(int tab);

    /// Confirms a composition and ends the open edit of every grid and of the remark box,
    /// so that the model holds what is shown. Commands call it before they read the model.
    void commitEdits();

    /// The record-grid row of the chosen record (ListControls::chosenRow); -1 when none.
    int chosenRow() const;
    /// The two labels that name the chosen record (資料名称 and 資料副題, or 図面名称 and 図面種類).
    QString chosenFirstLabel() const;
    QString chosenSecondLabel() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
