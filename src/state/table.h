#pragma once
// A table of the state document: an ordered list of rows, each row owned by reference so that a
// listed row is the stored row itself. The operations below are the rules every table of the
// record store follows; the store's named operations are made of them.
#include <algorithm>
#include <memory>
#include <vector>

template <class T>
using Row = std::shared_ptr<T>;

template <class T>
using Table = std::vector<Row<T>>;

// Appends the given row object; keys are not compared. A missing row is ignored so that a table
// never holds an empty slot.
template <class T>
void appendRow(Table<T>& table, Row<T> row) {
    if (row) table.push_back(std::move(row));
}

// Puts the given row in the place of the first row with the same key. False, with the table
// unchanged, when no row has that key.
template <class T, class K>
bool replaceFirst(Table<T>& table, Row<T> row, K T::*key) {
    if (!row) return false;
    for (auto& stored : table) {
        if (stored.get()->*key == row.get()->*key) {
            stored = std::move(row);
            return true;
        }
    }
    return false;
}

// A new list of the stored rows that pass the filter, in table order.
template <class T, class Pred>
Table<T> listRows(const Table<T>& table, Pred pass) {
    Table<T> rows;
    for (const auto& row : table) {
        if (pass(*row)) rows.push_back(row);
    }
    return rows;
}

template <class T>
Table<T> listAll(const Table<T>& table) {
    return table;
}

template <class T, class Pred>
int countRows(const Table<T>& table, Pred pass) {
    int n = 0;
    for (const auto& row : table) {
        if (pass(*row)) ++n;
    }
    return n;
}

// The largest id in the table, 0 when it is empty.
template <class T>
int lastId(const Table<T>& table, int T::*id) {
    if (table.empty()) return 0;
    int largest = table.front().get()->*id;
    for (const auto& row : table) largest = std::max(largest, row.get()->*id);
    return largest;
}

// Removes every row that passes the filter; the others keep their order.
template <class T, class Pred>
void removeRows(Table<T>& table, Pred pass) {
    std::erase_if(table, [&](const Row<T>& row) { return pass(*row); });
}

// Orders the rows by the key, keeping the table order of rows with equal keys.
template <class T, class KeyOf>
Table<T> sortedAscending(Table<T> rows, KeyOf keyOf) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row<T>& a, const Row<T>& b) { return keyOf(*a) < keyOf(*b); });
    return rows;
}

template <class T, class KeyOf>
Table<T> sortedDescending(Table<T> rows, KeyOf keyOf) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row<T>& a, const Row<T>& b) { return keyOf(*b) < keyOf(*a); });
    return rows;
}
