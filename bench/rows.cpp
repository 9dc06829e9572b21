#include "rows.h"

const std::vector<Row> &benchRows()
{
    static const std::vector<Row> rows = {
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
    return rows;
}
