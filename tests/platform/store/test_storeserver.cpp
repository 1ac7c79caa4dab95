// SPDX-License-Identifier: GPL-3.0-or-later
// The store on a server: which store is chosen, a server that cannot be reached or is newer than the
// program, and the schema brought up to date on both engines.
#include "platform/store/batchlist.h"
#include "platform/store/database.h"
#include "platform/store/history.h"
#include "platform/store/location.h"
#include "platform/store/schema.h"

#include "rules/errors.h"
#include "rules/files/programsettings.h"
#include "support/privatepostgresserver.h"
#include "support/privatepostgrestest.h"
#include "support/sampleslip.h"
#include "support/storeengines.h"

#include <QSettings>
#include <QSqlDatabase>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using rova::store::Database;
using rova::store::Location;

class TestStoreServer : public QObject
{
    Q_OBJECT
private:
    rova::test::StoreEngines m_engines;

private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("station"); // in the settings file
        QTest::addColumn<int>("chosenBy");
        using By = rova::store::ChosenBy;
        const QString a = "postgresql://packer@192.0.2.10/shop";
        const QString b = "postgres://packer@192.0.2.11:5433/shop?sslmode=require";
        const QString c = "postgresql:///shop?host=/run/postgresql";
        const QString none;
        QTest::newRow("nothing: the file") << none << none << none << none << none << int(By::Settings);
        QTest::newRow("the settings file") << none << none << c << c << "梱包2" << int(By::Settings);
        QTest::newRow("the environment over the settings")
            << none << b << c << b << none << int(By::Environment);
        QTest::newRow("the option over both") << a << b << c << a << " " << int(By::Option);
        QTest::newRow("blanks count as unset") << "  "
                                               << " " << c << c << none << int(By::Settings);
    }
    void choice()
    {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QString, settings);
        QFETCH(QString, server);
        QFETCH(QString, station);
        QFETCH(int, chosenBy);
        QTemporaryDir dir;
        {
            QSettings file(dir.filePath(rova::ProgramSettings::fileName()), QSettings::IniFormat);
            file.setValue(rova::store::locationVariable(), settings);
            file.setValue("station/name", station);
        }
        const Location chosen = rova::store::chooseLocation(dir.path(), option, environment);
        QCOMPARE(chosen.server, server);
        QCOMPARE(chosen.folder, dir.path());
        QCOMPARE(chosen.station, station.trimmed().isEmpty() ? QSysInfo::machineHostName() : station);
        QCOMPARE(int(chosen.chosenBy), chosenBy);
    }

    void notAServer_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a file name") << "/home/shop/rova.sqlite3"
                                     << "/home/shop/rova.sqlite3";
        QTest::newRow("another engine, its password hidden") << "mysql://packer:secret@192.0.2.10/shop"
                                                             << "mysql://packer@192.0.2.10/shop";
    }
    void notAServer()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        try {
            rova::store::chooseLocation(QDir::tempPath(), value, {});
            QFAIL("taken as a server");
        } catch (const rova::Error& e) {
            QCOMPARE(e.message(), QString("データベース「%1」は PostgreSQL の接続 URI ではありません"
                                          " (例: postgresql://packer@192.0.2.10/shop)")
                                      .arg(shown));
        }
    }

    // The operator reads which server and what to check, never the password typed into the URI.
    void unreachableServerIsNamed()
    {
        if (!QSqlDatabase::isDriverAvailable("QPSQL"))
            PRIVATE_POSTGRES_UNAVAILABLE(QString("Qt's PostgreSQL driver is not installed"));
        QTemporaryDir dir;
        const QString uri = QString("postgresql://packer:secret@/shop?host=%1").arg(dir.path());
        try {
            rova::store::BatchList list(Location(dir.path(), uri));
            QFAIL("connected to no server");
        } catch (const rova::Error& e) {
            const QString prefix =
                QString("データベースサーバー postgresql://packer@/shop?host=%1 に接続できません: ")
                    .arg(dir.path());
            QVERIFY2(e.message().startsWith(prefix), qPrintable(e.message()));
            QVERIFY2(e.message().contains("~/.pgpass"), qPrintable(e.message()));
            QVERIFY(!e.message().contains("secret"));
        }
    }

    // A server that stops and starts again: each call while it is away names it, and the same list
    // works again once it is back, as a window open all day needs.
    void listOutlivesTheServerRestarting()
    {
        PrivatePostgresServer server;
        QString why;
        const QString uri = server.start(&why) ? server.newDatabase(&why) : QString();
        if (uri.isEmpty())
            PRIVATE_POSTGRES_UNAVAILABLE(why);
        QTemporaryDir dir;
        rova::store::BatchList list(Location(dir.path(), uri));
        rova::store::BatchRow row;
        row.slip = rova::test::sampleSlip();
        const QList<qint64> ids = list.add({row});
        server.stop();
        for (int call = 0; call < 2; ++call) {
            try {
                list.rows();
                QFAIL("read a stopped server");
            } catch (const rova::Error& e) {
                // The first call finds the connection gone; the next one tries a new connection.
                QVERIFY2(e.message().contains(QString("postgresql:///")), qPrintable(e.message()));
                QVERIFY2(call == 0 || e.message().contains(QString("接続できません")),
                         qPrintable(e.message()));
            }
        }
        QVERIFY2(server.resume(&why), qPrintable(why));
        list.setTicked(ids, false);
        const QList<rova::store::BatchRow> rows = list.rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].ticked, false);
    }

    void newDatabaseIsBroughtUpToDate_data() { rova::test::StoreEngines::addRows(); }
    // A new database is brought to the current version once; opening it again changes nothing.
    void newDatabaseIsBroughtUpToDate()
    {
        QTemporaryDir dir;
        QFETCH(bool, onServer);
        QString why;
        const std::optional<Location> store = m_engines.fresh(onServer, dir.path(), &why);
        if (!store)
            PRIVATE_POSTGRES_UNAVAILABLE(why);
        rova::store::History(*store).record({});
        rova::store::BatchList(*store).add({rova::store::BatchRow{}});
        Database db(*store);
        QCOMPARE(rova::store::dialect::schemaVersion(db), rova::store::schemaVersion);
        QCOMPARE(db.value("SELECT count(*) FROM history").toInt(), 1);
        QCOMPARE(db.value("SELECT count(*) FROM batch_rows").toInt(), 1);
    }

    void versionEightIsBroughtUpToDate_data() { rova::test::StoreEngines::addRows(); }
    // A database of the version before reprints named what they printed again keeps every record and
    // row; its records are no reprints, and the next reprint names its record.
    void versionEightIsBroughtUpToDate()
    {
        QTemporaryDir dir;
        QFETCH(bool, onServer);
        QString why;
        const std::optional<Location> store = m_engines.fresh(onServer, dir.path(), &why);
        if (!store)
            PRIVATE_POSTGRES_UNAVAILABLE(why);
        rova::store::HistoryEntry e;
        e.printedAt = QDateTime(QDate(2026, 11, 1), QTime(10, 0, 0, 123));
        e.printer = "ラベル用";
        e.topMargin = "-1.5";
        e.slip = rova::test::sampleSlip();
        e.slip.order = {rova::slip::Marketplace::Rakuten, "100001", "1000011", {}};
        e.trackingNumber = "444413758703";
        rova::store::BatchRow row;
        row.slip = e.slip;
        row.orderNumber = "100001";
        {
            rova::store::History history(*store);
            e.id = history.record(e);
            history.markNotified({e.id}, e.printedAt.addDays(1));
            rova::store::BatchList(*store).add({row});
            // As the version before left it.
            Database db(*store);
            db.exec("ALTER TABLE history DROP COLUMN reprint_of");
            rova::store::dialect::setSchemaVersion(db, 8);
        }
        rova::store::History history(*store);
        const QList<rova::store::HistoryEntry> found = history.search({});
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].id, e.id);
        QCOMPARE(found[0].printedAt, e.printedAt);
        QCOMPARE(found[0].printer, e.printer);
        QCOMPARE(found[0].topMargin, e.topMargin);
        QCOMPARE(found[0].slip, e.slip);
        QCOMPARE(found[0].trackingNumber, e.trackingNumber);
        QCOMPARE(found[0].notifiedAt, e.printedAt.addDays(1));
        QCOMPARE(found[0].station, store->station);
        QCOMPARE(found[0].reprintOf.id, 0);
        const QList<rova::store::BatchRow> rows = rova::store::BatchList(*store).rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].slip, row.slip);
        QCOMPARE(rows[0].orderNumber, row.orderNumber);
        QCOMPARE(rova::store::dialect::schemaVersion(Database(*store)), rova::store::schemaVersion);

        rova::store::HistoryEntry reprint = e;
        reprint.reprintOf.id = e.id;
        history.record(reprint);
        QCOMPARE(history.search({}).value(0).reprintOf.name, e.slip.name);
    }

    void newerDatabaseIsRefusedUntouched_data() { rova::test::StoreEngines::addRows(); }
    // A database of a newer version is refused before anything of it changes.
    void newerDatabaseIsRefusedUntouched()
    {
        QTemporaryDir dir;
        QFETCH(bool, onServer);
        QString why;
        const std::optional<Location> store = m_engines.fresh(onServer, dir.path(), &why);
        if (!store)
            PRIVATE_POSTGRES_UNAVAILABLE(why);
        const int newer = rova::store::schemaVersion + 3;
        QString name;
        {
            Database db(*store);
            name = db.name();
            rova::store::dialect::setSchemaVersion(db, newer);
            db.exec("DROP TABLE batch_rows");
        }
        try {
            rova::store::BatchList list(*store);
            QFAIL("a newer database was opened");
        } catch (const rova::Error& e) {
            QCOMPARE(e.message(), QString("データベース %1 はこのプログラムより新しい版で作られています"
                                          " (形式 %2、このプログラムは形式 %3 まで)")
                                      .arg(name)
                                      .arg(newer)
                                      .arg(rova::store::schemaVersion));
        }
        QCOMPARE(m_engines.value(*store, "SELECT count(*) FROM history").toInt(), 0);
        QVERIFY(m_engines.value(*store, "SELECT count(*) FROM batch_rows").isNull()); // still dropped
    }
};

QTEST_GUILESS_MAIN(TestStoreServer)
#include "test_storeserver.moc"
