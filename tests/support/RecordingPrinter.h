#pragma once
// A Printer for tests: keeps every call in order and measures with simple,
// fixed metrics (each character a set width per point of font size, bold a
// tenth wider), so layouts can be checked to the twip without a printer.

#include "common/Printer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vkrtest {

struct PrintCall {
    enum Kind { Text, Line, NewPage, EndDoc, Abort } kind;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;
    vkr::PrintFont font;
    int page = 1;
};

class RecordingPrinter : public vkr::Printer {
public:
    // Letter paper with a quarter inch the printer cannot reach on each side.
    vkr::PageGeometry page{12240, 15840, 11520, 15120};
    // When set, the n-th drawText (from 1) throws as a failing printer would.
    int failAtText = 0;

    std::vector<PrintCall> calls;
    int pages = 1;

    vkr::PageGeometry geometry() const override { return page; }

    double textWidth(std::string_view text) const override
    {
        return static_cast<double>(text.size()) * font().size * (font().bold ? 11 : 10);
    }
    double textHeight(std::string_view) const override { return font().size * 23; }

    void drawText(double tx, double ty, std::string_view text) override
    {
        if (text.empty())
            return;
        if (failAtText > 0 && ++textsDrawn_ == failAtText)
            throw vkr::PrintError("The printer is out of paper.");
        calls.push_back({PrintCall::Text, tx, ty, 0, 0, std::string(text), font(), pages});
    }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        calls.push_back({PrintCall::Line, x1, y1, x2, y2, {}, font(), pages});
    }
    void newPage() override
    {
        ++pages;
        x = y = 0;
        calls.push_back({PrintCall::NewPage, 0, 0, 0, 0, {}, font(), pages});
    }
    void endDoc() override { calls.push_back({PrintCall::EndDoc, 0, 0, 0, 0, {}, font(), pages}); }
    void abortDoc() override { calls.push_back({PrintCall::Abort, 0, 0, 0, 0, {}, font(), pages}); }

    // The texts drawn, in order.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.kind == PrintCall::Text)
                out.push_back(c.text);
        return out;
    }
    // The first text call whose text equals t; nullptr when none.
    const PrintCall* find(std::string_view t) const
    {
        auto it = std::find_if(calls.begin(), calls.end(),
                               [&](const PrintCall& c) { return c.kind == PrintCall::Text && c.text == t; });
        return it == calls.end() ? nullptr : &*it;
    }
    // The texts drawn at one y, left to right, joined by "|".
    std::string lineAt(double ty, int onPage = 1) const
    {
        std::vector<const PrintCall*> on;
        for (const auto& c : calls)
            if (c.kind == PrintCall::Text && c.page == onPage && c.y == ty)
                on.push_back(&c);
        std::stable_sort(on.begin(), on.end(), [](auto a, auto b) { return a->x < b->x; });
        std::string out;
        for (auto c : on)
            out += (out.empty() ? "" : "|") + c->text;
        return out;
    }

private:
    int textsDrawn_ = 0;
};

} // namespace vkrtest
