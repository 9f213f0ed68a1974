// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/board/Board.h"

// A stand-in for the game window: records every call the rules make.
class Recorder : public board::BoardView {
public:
    struct Chip {
        int x, y;
        uint8_t code, mode;
        bool operator==(const Chip&) const = default;
    };
    struct Timer {
        int interval = 0;
        bool enabled = false;
    };

    std::vector<std::string> calls;  // one line per call, in order
    std::vector<Chip> chips;
    std::vector<std::string> messages;
    board::Flag flag = board::Flag::None;
    std::string stageLabel, henName;
    bool keyPreview = false;
    Timer timers[4];
    int modalResult = 0;
    bool closed = false;
    // Called inside PutMes, as a modal message window lets timers tick.
    std::function<void()> duringMessage;
    // With a board set, what each PutStatus shows of it: life and rest as
    // they are at that moment, as the status panel reads them.
    struct Panel {
        int32_t life, rest;
        bool operator==(const Panel&) const = default;
    };
    const board::Board* shown = nullptr;
    std::vector<Panel> panels;

    void PutChip(int x, int y, uint8_t code, uint8_t mode) override {
        chips.push_back({x, y, code, mode});
        calls.push_back("PutChip " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(code) + " " +
                        std::to_string(mode));
    }
    void PutMap() override { calls.push_back("PutMap"); }
    void PutMyChara(int x, int y, uint8_t show) override {
        calls.push_back("PutMyChara " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(show));
    }
    void PutStatus(uint8_t life, uint8_t magic, uint8_t rest) override {
        if (shown) panels.push_back({shown->MyLife, shown->MyZan});
        calls.push_back("PutStatus " + std::to_string(life) + std::to_string(magic) + std::to_string(rest));
    }
    int PutMes(const std::string& text) override {
        messages.push_back(text);
        calls.push_back("PutMes " + text);
        if (duringMessage) duringMessage();
        return 1;
    }
    void ShowFlag(board::Flag f) override {
        flag = f;
        calls.push_back("ShowFlag");
    }
    void SetStageLabel(const std::string& text) override {
        stageLabel = text;
        calls.push_back("SetStageLabel " + text);
    }
    void SetHenName(const std::string& name) override {
        henName = name;
        calls.push_back("SetHenName " + name);
    }
    void SetKeyPreview(bool on) override { keyPreview = on; }
    void SetTimer(int n, int interval, bool enabled) override {
        timers[n] = {interval, enabled};
        calls.push_back("SetTimer " + std::to_string(n));
    }
    void EnableTimer(int n, bool enabled) override {
        timers[n].enabled = enabled;
        calls.push_back("EnableTimer " + std::to_string(n) + (enabled ? " on" : " off"));
    }
    void SetModalResult(int result) override {
        modalResult = result;
        calls.push_back("SetModalResult " + std::to_string(result));
    }
    void Close() override {
        closed = true;
        calls.push_back("Close");
    }
};

// A stand-in for whoever watches the play: records what the rules announce,
// "started G 5", "cleared B".
class StageEvents : public board::StageObserver {
public:
    std::vector<std::string> events;

    void StageStarted(int32_t route, int32_t number) override {
        events.push_back("started " + std::string(board::RouteLetter(route)) + " " + std::to_string(number));
    }
    void StageCleared(int32_t nextRoute) override {
        events.push_back("cleared " + std::string(board::RouteLetter(nextRoute)));
    }
};
