// SPDX-License-Identifier: MIT
// How a reader of the app's input files says what is wrong with one, and what a
// creation or a parse that can fail gives back. A diagnostic names the file, the line
// and the fault, so that a content owner can go straight to it; a reader that goes on
// after a fault collects one diagnostic per fault, so one pass names them all.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace amud {

struct Diagnostic {
    std::string file;      // empty when the fault belongs to no one file
    int line = 0;          // 1-based; 0 when the fault is not on one line
    std::string message;

    // "file:line: message", without the line when there is none and without the
    // file when there is none.
    std::string describe() const;
};

// One described diagnostic a line.
std::string describe(const std::vector<Diagnostic>& diagnostics);

// The thing made, or the diagnostics that kept it from being made. A reader that
// reads on past faults may keep what it could read around them (a check looks at
// that too), but only a result without diagnostics is ok().
template <class T>
struct Result {
    std::optional<T> value;
    std::vector<Diagnostic> errors;

    bool ok() const { return value.has_value() && errors.empty(); }
    explicit operator bool() const { return ok(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }

    static Result failed(Diagnostic error)
    {
        Result result;
        result.errors.push_back(std::move(error));
        return result;
    }
};

}  // namespace amud
