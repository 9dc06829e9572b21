#pragma once
// The model of the drawing files, DRAWING.XML of design services and DRAWINGF.XML of
// construction works, which share one format: the drawings (図面情報), each with its
// floor and work-kind lists, its original files, the contractor's remark and its 予備
// entries. The caller chooses the file; the model does not know which it holds.

#include "editor/list/listfile.h"

/// Entries of the drawing item table.
enum DrawItem {
    kDrawRecord = 6, ///< 図面情報
    kDrawName,
    kDrawType,
    kDrawFloors,
    kDrawTotal,
    kDrawNumber,
    kDrawScale,
    kDrawFacility,
    kDrawBuilding,
    kDrawWorkKinds,
    kDrawDelivered,
    kDrawFileName,
    kDrawOriginal, ///< 図面オリジナルファイル情報
    kDrawOriginalName,
    kDrawOriginalSoftware,
    kDrawOther, ///< その他
    kDrawRemark,
    kDrawReserve,
    kDrawItemCount
};

/// The leaves of a drawing that occur once, in ListRecord::values, in file order.
enum DrawValue {
    kDrawingName,
    kDrawingType,
    kDrawingTotal,
    kDrawingNumber,
    kDrawingScale,
    kDrawingFacility,
    kDrawingBuilding,
    kDelivered, ///< 電子成果品の有無: "1" delivered as a file, "0" not
    kDrawingFile,
};

/// The repeating leaves of a drawing, in ListRecord::lists.
enum DrawList { kFloors, kWorkKinds };

class clsDraw : public ListFile
{
public:
    clsDraw();

    /// Reads the file at the full path. False after the reader's load or root message or
    /// the limit message, and without a message of its own on any other fault.
    bool readXml(const QString &inFileName);
    /// Writes the whole model to the full path. True when all of it was written; false
    /// after the save-failure message, the old file then left as it was. A drawing that
    /// is not delivered as a file ("電子成果品の有無" exactly "0") loses its file name.
    bool saveXml(const QString &inFileName);
    /// The file's content as saveXml writes it, with the same change to the model.
    QByteArray xmlBytes();

    /// Shows the drawings in the drawing grid (displayRecords).
    void displayDrawInfo(controls::Grid &ioFlexGrid) const { displayRecords(ioFlexGrid); }
    /// Stores a cell of the drawing grid (setValueToRecord); 階数 and 工事種別 are split at
    /// every ",".
    void setValueToDrawInfo(const QString &inText, int inDataIdx, int inRow)
    {
        setValueToRecord(inText, inDataIdx, inRow);
    }

    /// The drawings in file and grid order; never empty.
    std::vector<ListRecord> &drawings() { return m_list.records(); }
    const std::vector<ListRecord> &drawings() const { return m_list.records(); }

    // Rows: 0-based list indexes; an index outside its list shows the error box.
    int getUboundDraw() const { return m_list.lastRecord(); }
    void delDrawData(int a_index) { m_list.deleteRecord(a_index); }
    void addDrawData(int a_index) { m_list.insertRecord(a_index); }
    /// Inserts after the drawing a copy of its fields and lists, without its original
    /// files, remark or 予備.
    void cpyDrawData(int a_index) { m_list.copyRecord(a_index); }
    /// The size the editor gives its original-file grid (see ListModel::risingOriginalBound).
    int getMaxOriginal() const { return m_list.risingOriginalBound(); }
    void cpyOriginalData(int a_Row, int a_index) { m_list.copyOriginal(a_Row, a_index); }
    int getMaxReserved() const { return m_list.risingReserveBound(); }

private:
    void dropUndeliveredFileNames();
};
