// SPDX-License-Identifier: GPL-3.0-or-later
// "データベースサーバー…": the key written and cleared, a password never written, the connection
// tested against a private server and against none, and what overrides the key said.
#include "widgets/server/serverdialog.h"

#include "rules/files/programsettings.h"
#include "support/controls.h"
#include "support/privatepostgrestest.h"
#include "support/storeengines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using rova::store::Location;
using testsupport::control;

namespace
{
QVariant keyIn(const QTemporaryDir& dir)
{
    return QSettings(dir.filePath(rova::ProgramSettings::fileName()), QSettings::IniFormat)
        .value(rova::store::locationVariable());
}

QString result(const ServerDialog& dialog)
{
    return control<QLabel>(&dialog, "Label_Result")->text();
}
} // namespace

class TestServerDialog : public QObject
{
    Q_OBJECT
private:
    rova::test::StoreEngines m_engines;

private slots:
    void okWritesTheKey_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<QString>("said"); // a piece of the result line
        const QString shop = "postgresql://packer@192.0.2.10/shop";
        const QString other = "postgres:///shop?host=/run/postgresql";
        QTest::newRow("a server") << QString() << shop << true << QVariant(shop) << QString();
        QTest::newRow("another server, blanks trimmed")
            << shop << "  " + other + " " << true << QVariant(other) << QString();
        QTest::newRow("empty: back to the file") << shop << QString() << true << QVariant() << QString();
        QTest::newRow("a password in the user part")
            << shop << "postgresql://packer:secret@192.0.2.10/shop" << false << QVariant(shop) << "~/.pgpass";
        QTest::newRow("a password as a parameter")
            << QString() << "postgresql://packer@192.0.2.10/shop?password=secret" << false << QVariant()
            << "~/.pgpass";
        QTest::newRow("no server's URI") << shop << "/home/shop/list.sqlite3" << false << QVariant(shop)
                                         << "PostgreSQL の接続 URI ではありません";
    }
    void okWritesTheKey()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QVariant, after);
        QFETCH(QString, said);
        QTemporaryDir dir;
        if (!before.isEmpty())
            rova::ProgramSettings(dir.path()).setDatabase(before);
        ServerDialog dialog(Location(dir.path()), nullptr);
        QCOMPARE(control<QLineEdit>(&dialog, "Edit_Server")->text(), before);
        control<QLineEdit>(&dialog, "Edit_Server")->setText(typed);
        dialog.show();
        QTest::mouseClick(control<QPushButton>(&dialog, "Button_Ok"), Qt::LeftButton);
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(keyIn(dir), after);
        QVERIFY2(result(dialog).contains(said), qPrintable(result(dialog)));
        QVERIFY(!keyIn(dir).toString().contains("secret"));
    }

    void connectionTest_data()
    {
        QTest::addColumn<bool>("serverThere");
        QTest::newRow("the private server") << true;
        QTest::newRow("no server at the socket") << false;
    }
    // The window answers while the test runs; the result line gives the store's own words.
    void connectionTest()
    {
        QFETCH(bool, serverThere);
        QTemporaryDir dir;
        QString why;
        const std::optional<Location> server = m_engines.fresh(true, dir.path(), &why);
        if (!server)
            PRIVATE_POSTGRES_UNAVAILABLE(why);
        const QString uri = serverThere ? server->server
                                        : QString("postgresql://packer:secret@/shop?host=%1").arg(dir.path());
        ServerDialog dialog(Location(dir.path()), nullptr);
        dialog.show();
        control<QLineEdit>(&dialog, "Edit_Server")->setText(uri);
        QPushButton* test = control<QPushButton>(&dialog, "Button_Test");
        QTest::mouseClick(test, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(test->isEnabled(), 15000);
        const QString shown = rova::store::shownServer(uri);
        if (serverThere) {
            QCOMPARE(result(dialog), shown + " に接続できました。");
        } else {
            QVERIFY2(result(dialog).startsWith("データベースサーバー " + shown + " に接続できません: "),
                     qPrintable(result(dialog)));
            QVERIFY(!result(dialog).contains("secret"));
        }
        QVERIFY(!keyIn(dir).isValid()); // a test writes nothing
    }

    void overrideIsSaid_data()
    {
        QTest::addColumn<int>("chosenBy");
        QTest::addColumn<QString>("said");
        QTest::newRow("the settings file") << int(rova::store::ChosenBy::Settings) << QString();
        QTest::newRow("the environment")
            << int(rova::store::ChosenBy::Environment) << "環境変数 ROVA_DATABASE";
        QTest::newRow("the option") << int(rova::store::ChosenBy::Option) << "--database";
    }
    void overrideIsSaid()
    {
        QFETCH(int, chosenBy);
        QFETCH(QString, said);
        QTemporaryDir dir;
        Location store(dir.path(), "postgresql://packer:secret@192.0.2.10/shop");
        store.chosenBy = rova::store::ChosenBy(chosenBy);
        ServerDialog dialog(store, nullptr);
        dialog.show();
        auto* note = control<QLabel>(&dialog, "Label_Override");
        QCOMPARE(note->isVisible(), !said.isEmpty());
        if (!said.isEmpty()) {
            QVERIFY2(note->text().contains(said), qPrintable(note->text()));
            QVERIFY(note->text().contains("postgresql://packer@192.0.2.10/shop"));
        }
    }
};

QTEST_MAIN(TestServerDialog)
#include "test_serverdialog.moc"
