// Draws the recharge window's illustration: a phone showing the payment app's transfer
// screen, with red marks at the amount field and at the note field where the platform
// user name goes. The committed PNG was made with this program; run it again after
// changing the drawing:
//   cmake --build build --target lanzetong_draw_transfer_illustration
//   QT_QPA_PLATFORM=offscreen build/src/funds/resources/lanzetong_draw_transfer_illustration \
//       src/funds/resources/transfer-illustration.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kWidth = 265;
constexpr int kHeight = 318;

const QColor kAppBlue(22, 119, 255);
const QColor kMarkRed(230, 30, 30);
const QColor kHint(160, 160, 160);
const QColor kText(40, 40, 40);

QFont Font(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void DrawPhone(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 56, 64));
    p.drawRoundedRect(QRectF(20, 2, 225, 314), 22, 22);
    p.setBrush(QColor(245, 246, 248));
    p.drawRect(QRectF(30, 26, 205, 266));
    // Earpiece and home button.
    p.setBrush(QColor(90, 94, 102));
    p.drawRoundedRect(QRectF(112, 12, 40, 5), 2.5, 2.5);
    p.drawEllipse(QPointF(132.5, 303), 8, 8);
}

void DrawTitleBar(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kAppBlue);
    p.drawRect(QRectF(30, 26, 205, 30));
    p.setPen(Qt::white);
    p.setFont(Font(13, true));
    p.drawText(QRectF(30, 26, 205, 30), Qt::AlignCenter, QStringLiteral("转账到支付宝"));
    p.setFont(Font(16, true));
    p.drawText(QRectF(36, 26, 20, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("‹"));
}

void DrawPayee(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(30, 62, 205, 44));
    p.setBrush(QColor(255, 160, 40));
    p.drawEllipse(QRectF(38, 68, 32, 32));
    p.setPen(Qt::white);
    p.setFont(Font(14, true));
    p.drawText(QRectF(38, 68, 32, 32), Qt::AlignCenter, QStringLiteral("澜"));
    p.setPen(kText);
    p.setFont(Font(12, true));
    p.drawText(QRectF(78, 66, 150, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("澜泽通平台"));
    p.setPen(kHint);
    p.setFont(Font(10));
    p.drawText(QRectF(78, 84, 150, 16), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("pay***@example.com"));
}

void DrawAmount(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(30, 112, 205, 62));
    p.setPen(kText);
    p.setFont(Font(11));
    p.drawText(QRectF(40, 114, 180, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("转账金额"));
    p.setFont(Font(24, true));
    p.drawText(QRectF(40, 134, 30, 34), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("¥"));
    p.drawText(QRectF(66, 134, 100, 34), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("100"));
    p.setPen(QPen(QColor(220, 220, 220), 1));
    p.drawLine(QPointF(40, 169.5), QPointF(225, 169.5));
}

void DrawNote(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(30, 180, 205, 36));
    p.setPen(kText);
    p.setFont(Font(11));
    p.drawText(QRectF(40, 180, 60, 36), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("添加备注"));
    p.setPen(kHint);
    p.drawText(QRectF(96, 180, 130, 36), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("平台用户名"));
}

void DrawConfirmButton(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kAppBlue);
    p.drawRoundedRect(QRectF(42, 248, 181, 30), 4, 4);
    p.setPen(Qt::white);
    p.setFont(Font(13, true));
    p.drawText(QRectF(42, 248, 181, 30), Qt::AlignCenter, QStringLiteral("确认转账"));
}

// A red frame around a field with a short red caption next to it.
void Mark(QPainter& p, const QRectF& field, const QRectF& captionBox, const QString& caption) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMarkRed, 2.5));
    p.drawRoundedRect(field, 3, 3);
    p.setBrush(kMarkRed);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(captionBox, 3, 3);
    p.setPen(Qt::white);
    p.setFont(Font(10, true));
    p.drawText(captionBox, Qt::AlignCenter, caption);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    DrawPhone(p);
    DrawTitleBar(p);
    DrawPayee(p);
    DrawAmount(p);
    DrawNote(p);
    DrawConfirmButton(p);
    Mark(p, QRectF(34, 130, 197, 42), QRectF(150, 114, 78, 16), QStringLiteral("填写充值金额"));
    Mark(p, QRectF(34, 182, 197, 32), QRectF(106, 222, 122, 18), QStringLiteral("备注填写平台用户名"));
    p.end();

    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
