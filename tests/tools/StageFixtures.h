// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/StageText.h"

// A stage from a few lines of text: the rows given are the top of the map,
// the rest of the twelve rows are solid wall.
inline std::string StageSource(const std::string& head, const std::vector<std::string>& rows) {
    std::string text = head + "\nmap\n";
    for (const std::string& row : rows) text += row + "\n";
    for (size_t r = rows.size(); r < 12; ++r) text += "#############\n";
    return text;
}

inline board::StageData StageFrom(const std::string& head, const std::vector<std::string>& rows) {
    const qzstage::StageParse p = qzstage::ParseStageText(StageSource(head, rows), "fixture.txt");
    for (const qzstage::Diagnostic& d : p.errors) ADD_FAILURE() << d.ToString();
    return p.stage.value_or(board::StageData{});
}
