#pragma once
// Makes the reader and the writer of one record's table, in the one tables_*.cpp file that names
// the record.
#include "state/json_form/read_table.h"
#include "state/json_form/write_table.h"

#define KESTRION_JSON_FORM_TABLE(R)                                                      \
    template void json_form_detail::readTable(const json_form_detail::Json&, Table<R>&); \
    template void json_form_detail::appendTable(std::string&, const Table<R>&)
