#pragma once

/// Base of every configuration table. The loader calls Init once, right after the text is read,
/// so each table can build its index.
class ExcelDataBase {
public:
    virtual ~ExcelDataBase() = default;
    virtual void Init() {}
};
