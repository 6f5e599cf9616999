// The ready-made ways to name, order and filter the players and games that a report offers.
#pragma once

#include "mainwindow/PreferenceControls.h"

// The values are fragments of a query over "Players p" or over "Games". Each list starts with the default.
namespace quillory::ChooserPresets {

inline const QList<Preset> kPlayerFormats = {
    {"Last, First", "p.Last || ', ' || p.first"},
    {"First Last", "trim(ifnull(p.First, '') || ' ' || ifnull(p.Last, ''))"},
    {"Jersey Last, First",
     "trim(ifnull(p.Jersey, '') || ' ' || ifnull(p.Last, '') || ', ' || ifnull(p.First, ''))"},
    {"Last", "p.Last"},
    {"First", "p.First"},
};

inline const QList<Preset> kPlayerOrders = {
    {"Last Name", "p.Last, p.First"},
    {"Last Name, Descending", "p.Last DESC, p.First DESC"},
    {"First Name", "p.First, p.Last"},
    {"First Name, Descending", "p.First DESC, p.Last DESC"},
    {"Jersey", "CAST(p.Jersey AS INTEGER), p.Last"},
    {"Jersey, Descending", "CAST(p.Jersey AS INTEGER) DESC, p.Last"},
};

inline const QList<Preset> kPlayerFilters = {
    {"<none>", ""},
    {"WHERE p.Active = '1'"},
};

inline const QList<Preset> kGameFormats = {
    {"Opponent (Result, Score)", "Opponent || ' (' || Result || ', ' || Score || ')'"},
    {"Number. Opponent", "ifnull(GameNo || '. ', '') || ifnull(Opponent, '')"},
    {"Date Opponent", "trim(ifnull(GameDate, '') || ' ' || ifnull(Opponent, ''))"},
    {"Opponent (Location)", "ifnull(Opponent, '') || ifnull(' (' || Location || ')', '')"},
    {"Opponent", "Opponent"},
};

inline const QList<Preset> kGameOrders = {
    {"Game Number", "GameNo"},        {"Game Number, Descending", "GameNo DESC"},
    {"Date", "GameDate, GameNo"},     {"Date, Descending", "GameDate DESC, GameNo DESC"},
    {"Opponent", "Opponent, GameNo"}, {"Opponent, Descending", "Opponent DESC, GameNo DESC"},
};

inline const QList<Preset> kGameFilters = {
    {"<none>", ""},
    {"WHERE GameType = 'League'"},
    {"WHERE GameType = 'Post-Season'"},
    {"WHERE GameType = 'Exhibition'"},
    {"WHERE GameType = 'League' OR GameType = 'Post-Season'"},
};

} // namespace quillory::ChooserPresets
