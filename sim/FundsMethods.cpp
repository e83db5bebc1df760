/*
 * Handles recharges and withdrawals. Amounts are stored as text but calculated in whole cents,
 * which avoids rounding errors: Cents parses, AmountText formats. Each handler first authenticates
 * through Caller. ClaimTransfer and Withdraw change the account and then record the change,
 * whereas RechargeAccount and QrCode leave balances alone.
 */
#include <algorithm>
#include <charconv>
#include <optional>

#include "encoding/Gbk.h"
#include "sim/FundsBook.h"
#include "sim/Methods.h"
#include "sim/QrPng.h"

namespace lz::sim {
namespace {

// The digit separator stands where the decimal point would be: 10'00 is 1000 cents, or 10.00.
constexpr long long kMinimumQrRechargeCents = 10'00;
constexpr long long kMaximumQrRechargeCents = 50000'00;
constexpr long long kMinimumWithdrawalCents = 10'00;
constexpr size_t kTradeNumberLength = 32;

// An amount as the platform accepts it: digits with at most two decimals, in cents.
std::optional<long long> Cents(std::string_view text) {
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // The case without a point needs its own branch: npos + 1 wraps to 0, and the whole text would
    // be taken as the fraction.
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto digitsOnly = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Twelve digits keep the result below 10^14 cents, so neither the parsing nor the
    // multiplication can overflow. "12." is accepted as 1200 cents; ".5", "-1" and "1.234" are
    // refused.
    if (whole.empty() || whole.size() > 12 || fraction.size() > 2 || !digitsOnly(whole) ||
        !digitsOnly(fraction)) {
        return std::nullopt;
    }
    long long units = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), units);
    long long cents = 0;
    if (!fraction.empty()) {
        std::from_chars(fraction.data(), fraction.data() + fraction.size(), cents);
        // A single decimal means tenths: "7.5" gives 700 + 50 = 750 cents, while "7.05" gives 705.
        if (fraction.size() == 1) cents *= 10;
    }
    return units * 100 + cents;
}

// Expects an amount that is not negative. The padding keeps two decimals: 705 becomes "7." + "0" +
// "5".
std::string AmountText(long long cents) {
    std::string text = std::to_string(cents / 100) + ".";
    const long long rest = cents % 100;
    if (rest < 10) text += "0";
    return text + std::to_string(rest);
}

// Text that Cents refuses, such as an empty string, counts as zero.
long long BalanceCents(const std::string& amount) {
    return Cents(amount).value_or(0);
}

// A refused QR code: the message between two FF 7B E7 separators, in GBK.
MethodReply QrRefusal(std::string_view message) {
    static constexpr std::string_view kSeparator = "\xFF\x7B\xE7";
    std::string body(kSeparator);
    body += lz::Utf8ToGbk(message);
    body += kSeparator;
    // Sent through Bytes because the body is already GBK; Text would convert it a second time.
    return MethodReply::Bytes(std::move(body), "application/octet-stream");
}

// cx: the Alipay account to transfer to, as "payee|account".
MethodReply RechargeAccount(const MethodCall& call, SimState& state) {
    if (!Caller(call, state)) return MethodReply::Text(kBadCredentialsText);
    return MethodReply::Text(state.funds.alipayPayee + "|" + state.funds.alipayAccount);
}

// cz_tj: credits the transfer with trade number "d" to the caller, once.
MethodReply ClaimTransfer(const MethodCall& call, SimState& state) {
    Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    const std::string_view tradeNumber = call.Value("d");
    if (tradeNumber.size() != kTradeNumberLength) return MethodReply::Text("支付宝订单交易号格式错误");
    // Tested before the lookup, because a claimed transfer has been erased from transfers and
    // would otherwise be reported as not found.
    if (state.funds.claimedTransfers.contains(tradeNumber)) {
        return MethodReply::Text("该支付宝订单交易号已充值，请勿重复提交");
    }
    auto transfer = state.funds.transfers.find(tradeNumber);
    if (transfer == state.funds.transfers.end()) {
        return MethodReply::Text("未查询到该支付宝订单交易号的转账，请核对后再试");
    }
    const long long cents = Cents(transfer->second).value_or(0);
    // A balance of "100.00" and a transfer of "50.00" give 10000 + 5000 cents, stored as "150.00".
    // The withdrawable amount does not grow.
    account->balance = AmountText(BalanceCents(account->balance) + cents);
    state.funds.claimedTransfers.emplace(tradeNumber);
    // The erase invalidates the iterator, so the amount has to be read from it beforehand.
    state.funds.transfers.erase(transfer);
    RecordRecharge(state, *account, tradeNumber, AmountText(cents), "支付宝转账");
    return MethodReply::Text("充值成功，到账" + AmountText(cents) + "元");
}

// sc: a payment QR code (PNG) for the amount "j", or a refusal.
MethodReply QrCode(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return QrRefusal(kBadCredentialsText);
    const std::optional<long long> cents = Cents(call.Value("j"));
    if (!cents) return QrRefusal("充值金额格式错误");
    if (*cents < kMinimumQrRechargeCents) return QrRefusal("充值金额最低10元起");
    if (*cents > kMaximumQrRechargeCents) return QrRefusal("单笔充值金额不能超过50000元");
    // The code carries the normalised amount, so "50" is written as "50.00". Nothing is credited
    // here.
    std::string png = QrPng(QrPaymentText(account->userName, AmountText(*cents)));
    if (png.empty()) return QrRefusal("二维码生成失败，请稍后再试");
    return MethodReply::Bytes(std::move(png), "image/png");
}

// tj: a withdrawal of "j" from the withdrawable amount, waiting to be paid out.
MethodReply Withdraw(const MethodCall& call, SimState& state) {
    Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    const std::optional<long long> cents = Cents(call.Value("j"));
    if (!cents) return MethodReply::Text("提现金额格式错误");
    if (*cents < kMinimumWithdrawalCents) return MethodReply::Text("提现金额最低10元起");
    const long long withdrawable = BalanceCents(account->withdrawable);
    if (*cents > withdrawable)
        return MethodReply::Text("可提现余额不足，当前可提现" + account->withdrawable + "元");
    account->withdrawable = AmountText(withdrawable - *cents);
    // A withdrawal lowers both figures: taking 30 from "80.00" withdrawable and a "100.00" balance
    // leaves "50.00" and "70.00". The balance stops at zero when it is smaller than the amount
    // withdrawn.
    account->balance = AmountText(std::max(0LL, BalanceCents(account->balance) - *cents));
    RecordWithdrawalRequest(state, *account, AmountText(*cents));
    return MethodReply::Text("提现申请已提交，处理中");
}

}  // namespace

std::string QrPaymentText(std::string_view user, std::string_view amount) {
    std::string text = "lanzetong-sim:pay?user=";
    text += user;
    text += "&amount=";
    text += amount;
    return text;
}

void AddFundsMethods(MethodTable& table) {
    table.Add("cx", RechargeAccount);
    table.Add("cz_tj", ClaimTransfer);
    table.Add("sc", QrCode);
    table.Add("tj", Withdraw);
}

}  // namespace lz::sim
