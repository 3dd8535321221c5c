#!/usr/bin/env python3
"""Turns one text sheet into a generated table class for the game.

Usage: generate_tables.py SHEET OUT_DIR FOLDER

Writes OUT_DIR/<Name>.h and OUT_DIR/<Name>.cpp, where <Name> is the sheet's file name without its
extension; the source includes "FOLDER/<Name>.h".

A sheet is UTF-8 text, one row a line, cells separated by tabs. The header line names the key column
(the name of the row constructor's first argument, such as "__ID") and then the stored columns
("_EN", "_Item", "_Value" ...). Every other line is one row: its key, then one cell per column. In a
cell, \\n stands for a line break, \\t for a tab and \\\\ for a backslash. The rows keep their cells
as written: the game trims them when it builds a row.

A sheet that does not fit (a wrong cell count, an unknown column, a key that cannot name a row, a
broken escape) writes nothing and fails with the file, the line and the column of every fault.
"""

import os
import re
import sys

LANGUAGE_COLUMNS = ["EN", "SP", "FR", "pt_BR", "RU", "CN_Simplified", "CN_Taiwan", "CN_HongKong",
                    "JPN", "GER", "ITA", "KOR", "THAI", "MY"]
OTHER_COLUMNS = ["Item", "KEY", "Value", "Type", "Currency"]
NUMBER_COLUMNS = {"Value"}

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
CPP_KEYWORDS = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
    "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const",
    "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return",
    "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
    "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "requires", "return",
    "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
    "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
}
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\"}
MAX_REPORTED = 50


class SheetError(Exception):
    pass


class Sheet:
    def __init__(self, path):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        self.key_header = ""
        self.columns = []   # names without the underscore
        self.keys = []
        self.rows = []      # one list of cells per key
        self.errors = []

    def fault(self, line, message, column=None):
        where = f"{self.path}:{line}:"
        if column is not None:
            where += f" column {column}:"
        self.errors.append(f"{where} {message}")


def usable_name(name):
    return bool(IDENTIFIER.match(name)) and name not in CPP_KEYWORDS


def unescape(sheet, line, column, text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            nxt = text[i + 1] if i + 1 < len(text) else ""
            if nxt not in ESCAPES:
                sheet.fault(line, f"unknown escape \\{nxt} (use \\n, \\t or \\\\)", column)
                return text
            out.append(ESCAPES[nxt])
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def read_header(sheet, header):
    cells = header.split("\t")
    sheet.key_header = cells[0]
    if not (cells[0].startswith("__") and usable_name(cells[0])):
        sheet.fault(1, f"the key column's header '{cells[0]}' must be the row argument's name, such as __ID",
                    cells[0] or "1")
    known = set(LANGUAGE_COLUMNS) | set(OTHER_COLUMNS)
    for position, header_cell in enumerate(cells[1:], start=2):
        name = header_cell[1:] if header_cell.startswith("_") else None
        if name not in known:
            sheet.fault(1, f"unknown column '{header_cell}' (known: "
                        + ", ".join("_" + c for c in LANGUAGE_COLUMNS + OTHER_COLUMNS) + ")",
                        header_cell or str(position))
        elif name in sheet.columns:
            sheet.fault(1, f"column '{header_cell}' appears twice", header_cell)
        else:
            sheet.columns.append(name)
    if not sheet.columns and not sheet.errors:
        sheet.fault(1, "the header names no column")


def read_row(sheet, line, text):
    cells = text.split("\t")
    key = cells[0]
    width = len(sheet.columns) + 1
    if len(cells) != width:
        if len(cells) < width:
            missing = sheet.columns[len(cells) - 1]
            sheet.fault(line, f"the row has {len(cells)} cells, the header {width}: no cell for this column",
                        "_" + missing)
        else:
            sheet.fault(line, f"the row has {len(cells)} cells, the header {width}: this cell has no column",
                        str(width + 1))
        return
    if not usable_name(key):
        sheet.fault(line, f"the key '{key}' cannot name a row (letters, digits and _, not a digit first)",
                    sheet.key_header)
        return
    if key in sheet.keys:
        sheet.fault(line, f"the key '{key}' names an earlier row too", sheet.key_header)
        return
    sheet.keys.append(key)
    sheet.rows.append([unescape(sheet, line, "_" + column, cell) for column, cell in zip(sheet.columns, cells[1:])])


def read_sheet(path):
    sheet = Sheet(path)
    if not usable_name(sheet.name):
        raise SheetError(f"{path}:1: the file name '{sheet.name}' cannot name a table")
    try:
        with open(path, "r", encoding="utf-8", newline="") as f:
            content = f.read()
    except UnicodeDecodeError as e:
        line = e.object[:e.start].count(b"\n") + 1
        raise SheetError(f"{path}:{line}: the sheet is not UTF-8 ({e.reason})")
    except OSError as e:
        raise SheetError(f"{path}: cannot read the sheet ({e.strerror})")
    content = content.removeprefix("\ufeff")
    lines = content.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        raise SheetError(f"{path}:1: the sheet is empty")
    for number, text in enumerate(lines, start=1):
        if "\r" in text:
            sheet.fault(number, "the line holds a carriage return: save the sheet with plain line ends")
    read_header(sheet, lines[0])
    if sheet.errors:
        return sheet
    for number, text in enumerate(lines[1:], start=2):
        if text == "":
            sheet.fault(number, "empty line")
            continue
        read_row(sheet, number, text)
    if not sheet.keys and not sheet.errors:
        sheet.fault(2, "the sheet has no rows")
    return sheet


def literal(text):
    out = ['"']
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def member_type(column):
    return "std::int32_t" if column in NUMBER_COLUMNS else "std::string_view"


def header_source(sheet, origin):
    name, row = sheet.name, sheet.name + "Row"
    columns = sheet.columns
    args = ", ".join([f"std::string_view {sheet.key_header}"] + [f"std::string_view _{c}" for c in columns])
    fields = "\n".join(f"    {member_type(c)} _{c};" for c in columns)
    ids = "\n".join(f"        {key} = {i}," for i, key in enumerate(sheet.keys))
    return f"""// Generated from {origin} by tools/texts/generate_tables.py: edit the sheet, not this file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "texts/SheetRow.h"
#include "texts/SheetTable.h"

class {row} final : public SheetRow<{row}> {{
public:
    {row}({args});

{fields}

    static const std::array<SheetColumn<{row}>, {len(columns)}> columns;
}};

class {name} final : public SheetTable<{row}> {{
public:
    enum class rowIds : std::int32_t {{
{ids}
    }};

    static const {name}& Instance();

    using SheetTable::GetGenRow;
    using SheetTable::GetRow;
    const {row}* GetRow(rowIds in_RowID) const {{ return RowAt(static_cast<std::int32_t>(in_RowID)); }}
    const ISheetRow* GetGenRow(rowIds in_RowID) const {{ return GetRow(in_RowID); }}

private:
    {name}();
}};
"""


def cpp_source(sheet, origin, folder):
    name, row = sheet.name, sheet.name + "Row"
    columns = sheet.columns
    width = len(columns)
    keys = "\n".join(f"    {literal(key)}," for key in sheet.keys)
    cells = "\n".join("    {" + ", ".join(literal(cell) for cell in cells) + "}," for cells in sheet.rows)
    column_list = "\n".join(
        f'    {{"{c}", nullptr, &{row}::_{c}}},' if c in NUMBER_COLUMNS else f'    {{"{c}", &{row}::_{c}}},'
        for c in columns)
    params = ", ".join(["std::string_view"] + [f"std::string_view _{c}" for c in columns])
    inits = ",\n      ".join(
        f'_{c}(SheetCell::ToInt("_{c}", _{c}))' if c in NUMBER_COLUMNS else f"_{c}(SheetCell::Trim(_{c}))"
        for c in columns)
    passed = ", ".join(f"c[{i}]" for i in range(width))
    return f"""// Generated from {origin} by tools/texts/generate_tables.py: edit the sheet, not this file.
#include "{folder}/{name}.h"

#include <iterator>

#include "texts/SheetCell.h"

namespace {{

constexpr std::string_view keys[] = {{
{keys}
}};

constexpr std::string_view cells[][{width}] = {{
{cells}
}};

}}  // namespace

const std::array<SheetColumn<{row}>, {width}> {row}::columns{{{{
{column_list}
}}}};

{row}::{row}({params})
    : {inits} {{}}

{name}::{name}() : SheetTable(keys) {{
    for (std::size_t i = 0; i < std::size(keys); ++i) {{
        const auto& c = cells[i];
        Rows.emplace_back(keys[i], {passed});
    }}
}}

const {name}& {name}::Instance() {{
    static const {name} instance;
    return instance;
}}
"""


def main(argv):
    if len(argv) != 4:
        print("usage: generate_tables.py SHEET OUT_DIR FOLDER", file=sys.stderr)
        return 2
    path, out_dir, folder = argv[1:]
    try:
        sheet = read_sheet(path)
    except SheetError as e:
        print(e, file=sys.stderr)
        return 1
    if sheet.errors:
        for error in sheet.errors[:MAX_REPORTED]:
            print(error, file=sys.stderr)
        if len(sheet.errors) > MAX_REPORTED:
            print(f"{path}: {len(sheet.errors) - MAX_REPORTED} more faults", file=sys.stderr)
        return 1
    origin = os.path.basename(path)
    os.makedirs(out_dir, exist_ok=True)
    outputs = {sheet.name + ".h": header_source(sheet, origin),
               sheet.name + ".cpp": cpp_source(sheet, origin, folder)}
    for file_name, text in outputs.items():
        with open(os.path.join(out_dir, file_name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
