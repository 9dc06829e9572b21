/*
 * Builds the table of comparisons once, on the first call, and hands out the same vector
 * afterwards. A few rows are written out by hand; the grid rows come from loops over kinds and
 * steps, which gives 5 + 2 * 3 + 3 * (2 + 3) = 26 rows. Building the table measures nothing: the
 * work starts when a row's function is called with a Measurements object, which rows sharing a
 * measurement use in common.
 */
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
            {"the report editor opening the file in 検査", "xmllint --noout + du -s", Unit::Seconds, 1.5,
             [](Measurements &m) { return m.reportOpening().seconds; },
             [](Measurements &m) { return m.xmllint().seconds + m.deliverableUsage().seconds; }},
            {"the start window up, from the process start", "a bare Qt window", Unit::Milliseconds, 1.5,
             [](Measurements &m) { return m.startUp().startWindow; },
             [](Measurements &m) { return m.startUp().bareWindow; }},
        };
        // Each step of the index grids, for each kind: with 999 facilities against 30.
        static std::deque<std::string> names; // the rows keep pointers to them
        using Step = double GridTimes::*;
        // Pointers to members let one pair of lambdas serve every step; the step's name goes into
        // the row's label.
        const std::pair<const char *, Step> steps[] = {{"a cell edit", &GridTimes::edit},
                                                       {"a change of facility", &GridTimes::change},
                                                       {"行挿入", &GridTimes::insert}};
        for (const auto &[kind, name] :
             {std::pair{GridKind::Design, "design"}, std::pair{GridKind::Construction, "construction"}}) {
            for (const auto &[step, member] : steps) {
                // A deque keeps its elements in place when it grows at the end, so earlier c_str()
                // pointers stay valid; a vector could move the strings. The lambdas capture by
                // value because the rows outlive the loop variables.
                table.push_back({names.emplace_back(std::string(name) + " grids, " + step + ", 999").c_str(),
                                 "30 facilities", Unit::Milliseconds, 3.0,
                                 [kind, member](Measurements &m) { return m.indexGrids(kind).many.*member; },
                                 [kind, member](Measurements &m) { return m.indexGrids(kind).few.*member; }});
            }
        }
        // Each step of the list grids, for each kind: the light ones with 999 records against
        // 30, the ones over every row with 999 against 100.
        using ListStep = double ListGridTimes::*;
        // These steps are held to 3 times the figure for 30 records. There are about 33 times as
        // many records, so a cost that grew in proportion to them would break the limit.
        const std::pair<const char *, ListStep> light[] = {{"a cell edit", &ListGridTimes::edit},
                                                           {"行挿入", &ListGridTimes::insert}};
        // These steps may grow with the rows: 999 against 100 is about 10 times, within the limit
        // of 15, while quadratic growth would come to about 100 times.
        const std::pair<const char *, ListStep> heavy[] = {
            {"Delete over all cells", &ListGridTimes::clear},
            {"a drop of a file per row", &ListGridTimes::drop},
            {"行削除 of all rows", &ListGridTimes::deleteRows}};
        // The labels do not say which family of grids a row belongs to, so the kind's name has to
        // tell them apart: "construction" here would repeat the label "construction grids, a cell
        // edit, 999" of the index grids.
        for (const auto &[kind, name] :
             {std::pair{ListFileKind::Report, "report"}, std::pair{ListFileKind::Drawing, "drawing"},
              std::pair{ListFileKind::Construction, "document"}}) {
            for (const auto &[step, member] : light) {
                table.push_back({names.emplace_back(std::string(name) + " grids, " + step + ", 999").c_str(),
                                 "30 records", Unit::Milliseconds, 3.0,
                                 [kind, member](Measurements &m) { return m.listGrids(kind).many.*member; },
                                 [kind, member](Measurements &m) { return m.listGrids(kind).few.*member; }});
            }
            for (const auto &[step, member] : heavy) {
                table.push_back(
                    {names.emplace_back(std::string(name) + " grids, " + step + ", 999").c_str(),
                     "100 records", Unit::Milliseconds, 15.0,
                     [kind, member](Measurements &m) { return m.listGrids(kind).many.*member; },
                     [kind, member](Measurements &m) { return m.listGrids(kind).hundred.*member; }});
            }
        }
        return table;
    }();
    return rows;
}
