#include "rows.h"

#include <deque>
#include <string>
#include <utility>

const std::vector<Row> &benchRows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> table = {
            {"readXml into the model, time", "xmllint --noout", Unit::Seconds, 1.0,
             [](Measurements &m) { return m.read().seconds; },
             [](Measurements &m) { return m.xmllint().seconds; }},
            {"readXml into the model, peak memory", "xmllint --noout", Unit::Megabytes, 1.0,
             [](Measurements &m) { return m.read().megabytes; },
             [](Measurements &m) { return m.xmllint().megabytes; }},
            {"saveXml without the flush, time", "readXml in-process", Unit::Seconds, 1.0,
             [](Measurements &m) { return m.readAndSave().saveSeconds; },
             [](Measurements &m) { return m.readAndSave().readSeconds; }},
        };
        // Each step of the index grids, for each kind: with 999 facilities against 30.
        static std::deque<std::string> names; // the rows keep pointers to them
        using Step = double GridTimes::*;
        const std::pair<const char *, Step> steps[] = {{"a cell edit", &GridTimes::edit},
                                                       {"a change of facility", &GridTimes::change},
                                                       {"行挿入", &GridTimes::insert}};
        for (const auto &[kind, name] :
             {std::pair{GridKind::Design, "design"}, std::pair{GridKind::Construction, "construction"}}) {
            for (const auto &[step, member] : steps) {
                table.push_back({names.emplace_back(std::string(name) + " grids, " + step + ", 999").c_str(),
                                 "30 facilities", Unit::Milliseconds, 3.0,
                                 [kind, member](Measurements &m) { return m.indexGrids(kind).many.*member; },
                                 [kind, member](Measurements &m) { return m.indexGrids(kind).few.*member; }});
            }
        }
        return table;
    }();
    return rows;
}
