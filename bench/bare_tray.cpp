// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the desktop figures: the least a tray program of this kind does. A tray
// icon, a hidden 435x388 window with a label, and a 1 s timer that runs only while the window
// is visible; a double-click on the icon shows or hides the window.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class Window : public QWidget
{
public:
    Window()
    {
        setFixedSize(435, 388);
        auto *layout = new QVBoxLayout(this);
        m_label = new QLabel(this);
        layout->addWidget(m_label);
        m_clock.setInterval(1000);
        connect(&m_clock, &QTimer::timeout, this, [this] { m_label->setText(QTime::currentTime().toString()); });
    }

protected:
    void showEvent(QShowEvent *) override { m_clock.start(); }
    void hideEvent(QHideEvent *) override { m_clock.stop(); }

private:
    QLabel *m_label;
    QTimer m_clock;
};

QIcon drawnIcon()
{
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2a, 0x6f, 0xb0));
    painter.drawEllipse(2, 2, 18, 18);
    return QIcon(picture);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Window window;
    QSystemTrayIcon icon(drawnIcon());
    QObject::connect(&icon, &QSystemTrayIcon::activated, &window, [&window](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            window.setVisible(!window.isVisible());
    });
    icon.show();
    return app.exec();
}
