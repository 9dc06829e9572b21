#pragma once
// The controls that an index model binds to, as an editor window of each kind has them:
// a real text box for every item that the window shows, a face in front of the hidden
// ones (a date box for the dates, a text box standing in for a combo box) and the three
// grids in the shape that the editor sets up.

#include "construction_index/constructionindex.h"
#include "controls/datebox.h"
#include "controls/grid.h"
#include "controls/textbox.h"
#include "design_index/designindex.h"
#include "editor/index/indexcontrols.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

namespace indexfixture {

inline std::unique_ptr<IndexModel> makeModel(const QString &kind)
{
    if (kind == u"D")
        return std::make_unique<clsIndexD>();
    return std::make_unique<clsIndexC>();
}

/// The column "kind" with a row for each kind: "D" design services, "C" construction works.
inline void addKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("design") << QStringLiteral("D");
    QTest::newRow("construction") << QStringLiteral("C");
}

/// The facilities as "name[building names]", then " | " and the 予備 entries.
inline QString describe(const IndexModel &model)
{
    QStringList facilities;
    for (const FacilityInfo &facility : model.facilities()) {
        QStringList buildings;
        for (const BuildingInfo &building : facility.buildings)
            buildings << building.texts[kBuildingName];
        facilities << facility.texts[kFacilityName] + u'[' + buildings.join(u',') + u']';
    }
    return facilities.join(u' ') + QStringLiteral(" | ") + model.entries(model.layout().reserve).join(u',');
}

/// The item of an element name; -1 when the kind has none.
inline int itemNamed(const IndexModel &model, const QString &name)
{
    for (int item = 0; item < model.items().size(); ++item) {
        if (model.items().item(item).elementName() == name)
            return item;
    }
    return -1;
}

/// The boxes of the window of each kind, and which of them stand behind a face.
struct WindowItems {
    std::vector<int> boxes;
    std::vector<int> comboFaces;
    std::vector<int> dateFaces;
};

inline WindowItems windowItems(const QString &kind)
{
    if (kind == u"D")
        return {{1, 2, 3, 4, 16, 17, 18, 19, 20, 21, 22, 24, 25, 27, 28}, {3}, {20, 21}};
    return {{1, 2, 3, 4, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 46, 47}, {3, 34}, {39, 40}};
}

class FakeControls : public IndexControls
{
public:
    explicit FakeControls(const QString &kind, int facilityRows = 12, int buildingRows = 8,
                          int reservedRows = 5)
    {
        const WindowItems items = windowItems(kind);
        for (int item : items.boxes) {
            auto box = std::make_unique<controls::TextBox>();
            box->setIndex(item);
            m_boxes[item] = std::move(box);
        }
        for (int item : items.comboFaces)
            m_comboFaces[item] = std::make_unique<controls::TextBox>();
        for (int item : items.dateFaces)
            m_dateFaces[item] = std::make_unique<controls::DateBox>();
        shape(m_facilities, facilityRows, 1, 1 + kFacilityFields);
        shape(m_buildings, buildingRows, 1, 1 + kBuildingFields);
        shape(m_reserved, reservedRows, 0, 2);
    }

    controls::TextBox &box(int item) { return *m_boxes.at(item); }
    controls::DateBox &dateFace(int item) { return *m_dateFaces.at(item); }

    std::vector<controls::TextInput *> inputBoxes() override
    {
        std::vector<controls::TextInput *> boxes;
        for (auto &[item, box] : m_boxes)
            boxes.push_back(box.get());
        return boxes;
    }
    bool hasFace(int item) const override { return m_comboFaces.contains(item) || isDateFace(item); }
    bool isDateFace(int item) const override { return m_dateFaces.contains(item); }
    QString faceText(int item) const override
    {
        return isDateFace(item) ? m_dateFaces.at(item)->text() : m_comboFaces.at(item)->text();
    }
    void setFaceText(int item, const QString &text) override
    {
        if (isDateFace(item))
            m_dateFaces.at(item)->setText(text);
        else
            m_comboFaces.at(item)->setText(text);
    }
    void setFaceColor(int item, const QColor &color) override
    {
        if (isDateFace(item))
            m_dateFaces.at(item)->setBackColor(color);
        else
            m_comboFaces.at(item)->setBackColor(color);
    }
    QColor faceColor(int item) const
    {
        return isDateFace(item) ? m_dateFaces.at(item)->backColor() : m_comboFaces.at(item)->backColor();
    }
    controls::Grid &facilityGrid() override { return m_facilities; }
    controls::Grid &buildingGrid() override { return m_buildings; }
    controls::Grid &reservedGrid() override { return m_reserved; }

private:
    static void shape(controls::Grid &grid, int rows, int fixedRows, int cols)
    {
        grid.setRows(rows);
        grid.setCols(cols);
        grid.setFixedRows(fixedRows);
        grid.setFixedCols(1);
    }

    std::map<int, std::unique_ptr<controls::TextBox>> m_boxes;
    std::map<int, std::unique_ptr<controls::TextBox>> m_comboFaces;
    std::map<int, std::unique_ptr<controls::DateBox>> m_dateFaces;
    controls::Grid m_facilities;
    controls::Grid m_buildings;
    controls::Grid m_reserved;
};

} // namespace indexfixture
