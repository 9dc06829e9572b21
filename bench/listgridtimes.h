#pragma once
// What the steps of the list editors' grids cost: the grids of one kind over its real
// model, shown on the offscreen platform, with a given number of records whose cells are
// all filled in.

/// The best times of the steps, in seconds.
struct ListGridTimes {
    double edit = 0;       ///< a finished edit of a record's title
    double insert = 0;     ///< 行挿入 on the first record row
    double clear = 0;      ///< Delete over every cell of every record
    double drop = 0;       ///< one file dropped for each record row, from the first
    double deleteRows = 0; ///< 行削除 of every record row
};

enum class ListFileKind { Report, Drawing, Construction };

/// Needs a QApplication. The light steps (edit, insert) run `repetitions` times, the
/// others `heavyRepetitions` times, each on the records as they were shown.
ListGridTimes measureListGrids(ListFileKind kind, int records, int repetitions, int heavyRepetitions);
