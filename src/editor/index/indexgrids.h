#pragma once
// The three grids of an index editor with what stands beside them: 施設情報 (facilities),
// 建築物情報 (the buildings of the facility chosen in the first grid, with the label that
// names it) and 予備, each with its 行選択 box and its 行削除 / 行挿入 buttons. Every
// finished cell edit goes into the model at once; the row commands change grid and model
// together. The columns are the same for both kinds; a kind supplies its item numbers,
// its error titles and how its grids fit their contents (IndexGridKind).
//
// The grid of facilities always shows the model's facilities as they are: an edit, a
// Delete or a row command changes both, so a change of the chosen facility repaints only
// the buildings. The building grid takes no input while the chosen facility row is empty.

#include "controls/grid.h"

#include <QObject>
#include <QString>

#include <memory>
#include <span>
#include <utility>

class IndexModel;
class QGroupBox;
class QWidget;

/// The error titles of the 行選択 box and of the row buttons of one grid.
struct IndexRowTitles {
    const char16_t *check;
    const char16_t *command;
};

struct IndexGridKind {
    const char16_t *formName;  ///< "frmGyomu": error titles are "エラー:" formName "/" handler
    int facilityGroup;         ///< the item of 施設情報; its four fields follow it
    int buildingGroup;         ///< the item of 建築物情報; its five fields follow it
    int reserveItem;           ///< the item of 予備
    controls::FitMode fit;     ///< column widths (one line per cell) or wrapped rows and their heights
    bool limitsReservedTyping; ///< the 予備 edit text is cut to the item's length while it is typed
    IndexRowTitles facilities;
    IndexRowTitles buildings;
    IndexRowTitles reserved;
    /// Handlers whose error boxes have a title of their own: {handler, title}.
    std::span<const std::pair<const char16_t *, const char16_t *>> titles;
};

class IndexGrids : public QObject
{
    Q_OBJECT
public:
    /// Builds and sets up the three grids (rows numbered, headers, widths, column data,
    /// the current cell on the first data cell); no model yet.
    IndexGrids(const IndexGridKind &kind, QWidget *parent);
    ~IndexGrids() override;

    /// The frames for the window to lay out: each holds its grid, 行選択 box and buttons;
    /// the building frame also the label "施設情報：" with the chosen facility.
    QGroupBox *facilityFrame() const;
    QGroupBox *buildingFrame() const;
    QGroupBox *reservedFrame() const;
    controls::Grid &facilityGrid() const;
    controls::Grid &buildingGrid() const;
    controls::Grid &reservedGrid() const;

    /// The model that the grids edit; until it is given, moving through the grids does nothing.
    /// An edit still open when the window closes goes into it: a window that releases its
    /// model before its widgets takes it back first (setModel(nullptr)).
    void setModel(IndexModel *model);

    /// Editable (start modes 0 and 1) or read-only with grey text (start mode 2); the
    /// 行選択 boxes follow.
    void setEditable(bool editable);

    /// After a read: the current cells on the first data cells, every list shown, the
    /// label on the first facility.
    void showModel();
    /// At the end of the opening: rows removed from the end down to what the lists need
    /// (never fewer than the grid's least number of rows).
    void trimRows();
    /// After a check: the facilities with their colours, and the buildings of the chosen one.
    void showChecked();

    /// Confirms a composition and ends the open edit of every grid, so that the model holds
    /// what the grids show. Commands call it before they read the model.
    void commitEdits();

    /// The facility grid row whose buildings are shown and edited (1 for the first).
    int facilityRow() const;
    QString facilityLabel() const; ///< the text naming the chosen facility

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
