#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz {

// Cells of one list row from column 1 on; column 0, the row number, is added when the
// row goes in.
using RecordCells = std::vector<std::string>;

// One page of yh_mx, yh_mx_s, tj_mx or tj_mx_s: "count|total|records", records on "#c+",
// their fields on "#c-".
struct RecordPage {
    // At least three fields and a record count above 0.
    bool found = false;
    // Fields 0 and 1 exactly as received.
    std::string count;
    std::string total;
    // Record fields 0, 1, 2, 3, 5 and 4 (time before SMS text) of every record with at
    // least six fields, in reply order.
    std::vector<RecordCells> rows;
};

RecordPage ParseRecordPage(std::string_view reply);

// Pages of 30 records needed for that many records (above 0), as decimal text.
std::string PageCountText(long long records);

// tx_mx: records on ",", fields on "|"; fields 0 to 4 of every record with at least six,
// in reply order.
std::vector<RecordCells> WithdrawalRows(std::string_view reply);

// cz_mx: records on "|", fields on ","; fields 0, 1, 3 and 4 of every record with at least
// five, the reply's last record first.
std::vector<RecordCells> RechargeRows(std::string_view reply);

}  // namespace lz
