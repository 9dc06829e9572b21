/*
 * A test takes a ListFileKind, calls its make for a fresh model and works on that through AnyList.
 * ListOf passes the calls on to the model it holds and settles at compile time the member names in
 * which the drawing differs from the document kinds. records() and file() both reach into that one
 * model, so a value written into a record is there for the next check. The kinds come in a fixed
 * order, report, drawing, construction, which tests use by index.
 */
#pragma once
// Test support: the three list models behind one face, so that a data-driven test runs
// the behaviour they share over every kind, each of the nine construction kinds included.

#include "construction_docs/clsconstruct.h"
#include "design_report/clsreport.h"
#include "drawing/clsdraw.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

class AnyList
{
public:
    // Tests own the object as a unique_ptr to AnyList, so the model inside ListOf is destroyed
    // properly only through a virtual destructor.
    virtual ~AnyList() = default;
    virtual bool readXml(const QString &path) = 0;
    virtual bool saveXml(const QString &path) = 0;
    virtual QByteArray bytes() = 0;
    // The model's own list, not a copy. Growing it may move the records, so a reference to a
    // single record has to be taken afterwards.
    virtual std::vector<ListRecord> &records() = 0;
    virtual int maxLength(int index) const = 0;
    virtual const ItemTable &items() const = 0;
    virtual void deleteRecord(int index) = 0;
    virtual void insertRecord(int index) = 0;
    virtual int lastOriginal(int record) const = 0;
    virtual void deleteOriginal(int record, int index) = 0;
    virtual void insertOriginal(int record, int index) = 0;
    virtual int lastReserve(int record) const = 0;
    virtual void deleteReserve(int record, int index) = 0;
    virtual void insertReserve(int record, int index) = 0;
    virtual int getMaxOriginal() const = 0;
    virtual int getMaxReserved() const = 0;
    virtual ListFile &file() = 0;
};

template <typename Model> class ListOf : public AnyList
{
public:
    static constexpr bool kDrawing = std::is_same_v<Model, clsDraw>;
    Model model;

    bool readXml(const QString &path) override { return model.readXml(path); }
    bool saveXml(const QString &path) override { return model.saveXml(path); }
    QByteArray bytes() override { return model.xmlBytes(); }
    std::vector<ListRecord> &records() override
    {
        // The branch not taken is never instantiated, so clsDraw needs no documents() and the
        // document models need no drawings(). A plain if would not compile.
        if constexpr (kDrawing)
            return model.drawings();
        else
            return model.documents();
    }
    int maxLength(int index) const override { return model.maxLength(index); }
    const ItemTable &items() const override { return model.items(); }
    void deleteRecord(int index) override
    {
        if constexpr (kDrawing)
            model.delDrawData(index);
        else
            model.delShiryoData(index);
    }
    void insertRecord(int index) override
    {
        if constexpr (kDrawing)
            model.addDrawData(index);
        else
            model.addShiryoData(index);
    }
    int lastOriginal(int record) const override { return model.getUboundOriginal(record); }
    void deleteOriginal(int record, int index) override { model.delOriginalData(record, index); }
    void insertOriginal(int record, int index) override { model.addOriginalData(record, index); }
    int lastReserve(int record) const override { return model.getUboundReserved(record); }
    void deleteReserve(int record, int index) override { model.delReservedData(record, index); }
    void insertReserve(int record, int index) override { model.addReservedData(record, index); }
    int getMaxOriginal() const override { return model.getMaxOriginal(); }
    int getMaxReserved() const override { return model.getMaxReserved(); }
    ListFile &file() override { return model; }
};

/// One kind of list file as the tests see it.
struct ListFileKind {
    QString name;      ///< the test row's name
    QString className; ///< in the titles of the error boxes
    QString root;
    QString dtd;
    bool drawing; ///< the drawing format; the document format otherwise
    // Gives a new model at each call, so no state passes from one test row to the next.
    std::function<std::unique_ptr<AnyList>()> make;
};

/// The report, the drawing and the nine construction kinds, with the roots and DTDs that
/// their files name.
inline QList<ListFileKind> allListKinds()
{
    QList<ListFileKind> kinds{
        {u"report"_s, u"clsReport"_s, u"reportdata"_s, u"REP_B02.DTD"_s, false,
         [] { return std::make_unique<ListOf<clsReport>>(); }},
        {u"drawing"_s, u"clsDraw"_s, u"drawingdata"_s, u"DRAW_B02.DTD"_s, true,
         [] { return std::make_unique<ListOf<clsDraw>>(); }},
    };
    // Roots and DTDs are matched by position: kind 0 is plandata with PLAN_B02.DTD, kind 8
    // othrsdata with OTHR_B02.DTD. A new entry has to go into both lists at the same place, and
    // the loop's 9 must grow with them.
    const QStringList roots{u"plandata"_s,     u"scheduledata"_s, u"meetdata"_s,
                            u"materialdata"_s, u"processdata"_s,  u"inspectdata"_s,
                            u"salvagedata"_s,  u"maintdata"_s,    u"othrsdata"_s};
    const QStringList dtds{u"PLAN_B02.DTD"_s, u"SCHD_B02.DTD"_s, u"MEET_B02.DTD"_s,
                           u"MTRL_B02.DTD"_s, u"PROC_B02.DTD"_s, u"INSP_B02.DTD"_s,
                           u"SLVG_B02.DTD"_s, u"MNT_B02.DTD"_s,  u"OTHR_B02.DTD"_s};
    for (int kind = 0; kind < 9; ++kind) {
        // The number is captured by value because make runs long after the loop variable is gone.
        kinds.append(
            {u"construction "_s + roots[kind], u"clsConstruct"_s, roots[kind], dtds[kind], false, [kind] {
                 auto list = std::make_unique<ListOf<clsConstruct>>();
                 list->model.fileKind(kind);
                 return list;
             }});
    }
    return kinds;
}

/// The three models: the report, the drawing and the first construction kind.
inline QList<ListFileKind> threeListModels()
{
    return allListKinds().mid(0, 3);
}
