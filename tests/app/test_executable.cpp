// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line through the real executable, as a shell or a desktop starts it: the
// texts it prints, its exit status, and how it ends without a display. None of these opens a window.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestExecutable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // "<tmp>" in a row stands for this test's scratch folder.
    QString filled(QString text) const { return text.replace(QStringLiteral("<tmp>"), m_dir.path()); }

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value sets, NAME alone removes
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err"); // both: texts expected in the stream; empty: nothing at all

        const QString help = QStringLiteral("使い方: rova-yamato [オプション]");
        QTest::newRow("help names the default folder under XDG_CONFIG_HOME")
            << QStringList{"--help"} << QStringList{"XDG_CONFIG_HOME=<tmp>/cfg"} << 0
            << help + "|データフォルダ <tmp>/cfg/rova-yamato、既定の場所|--data-dir DIR|ROVA_DATA_DIR"
            << "";
        QTest::newRow("help names the default folder under the home folder")
            << QStringList{"-h"} << QStringList{} << 0
            << "データフォルダ <tmp>/home/.config/rova-yamato、既定の場所"
            << "";
        QTest::newRow("help names the folder of ROVA_DATA_DIR")
            << QStringList{"--help"} << QStringList{"ROVA_DATA_DIR=<tmp>/old"} << 0
            << "データフォルダ <tmp>/old、ROVA_DATA_DIR による"
            << "";
        QTest::newRow("help names the folder of --data-dir over the variable")
            << QStringList{"--data-dir", "<tmp>/given", "--help"} << QStringList{"ROVA_DATA_DIR=<tmp>/old"}
            << 0 << "データフォルダ <tmp>/given、--data-dir による"
            << "";
        QTest::newRow("help names the postal lists' option and variable")
            << QStringList{"--help"} << QStringList{} << 0
            << "--zipcode-dir DIR|ROVA_ZIPCODE_DIR|既定 /usr/share/skk|postal-index.cache"
            << "";
        QTest::newRow("help names the database option, variable and file")
            << QStringList{"--help"} << QStringList{} << 0
            << "--database "
               "URI|postgresql://packer@192.0.2.10/shop|~/.pgpass|ROVA_DATABASE|rova-yamato.sqlite3"
            << "";
        QTest::newRow("database option without its URI")
            << QStringList{"--database"} << QStringList{} << 2 << ""
            << "rova-yamato: --database の後に URI を指定してください";
        QTest::newRow("database that is no server, from the variable")
            << QStringList{"--data-dir", "<tmp>/d1", "--import", "<tmp>/none.csv"}
            << QStringList{"ROVA_DATABASE=mysql://packer:secret@192.0.2.10/shop"} << 2 << ""
            << "rova-yamato: データベース「mysql://packer@192.0.2.10/shop」は PostgreSQL の接続 URI "
               "ではありません";
        QTest::newRow("postal option without its folder")
            << QStringList{"--zipcode-dir"} << QStringList{} << 2 << ""
            << "rova-yamato: --zipcode-dir の後に DIR を指定してください";
        QTest::newRow("version from the build")
            << QStringList{"--version"} << QStringList{} << 0
            << QStringLiteral("rova 送り状印刷 (ヤマト宅急便) " ROVA_VERSION "\n") << "";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << QStringList{} << 2 << ""
                                        << "rova-yamato: 不明なオプションです: --frobnicate\n使い方は "
                                           "rova-yamato --help で表示されます。";
        QTest::newRow("option without its folder") << QStringList{"--data-dir"} << QStringList{} << 2 << ""
                                                   << "rova-yamato: --data-dir の後に DIR を指定してください";
        QTest::newRow("stray argument") << QStringList{"slip.txt"} << QStringList{} << 2 << ""
                                        << "rova-yamato: 余分な引数があります: slip.txt";
        QTest::newRow("help names the tracking number options")
            << QStringList{"--help"} << QStringList{} << 0 << "--next-number NUMBER|--slip-type NAME"
            << "";
        QTest::newRow("help names the shipping notice options")
            << QStringList{"--help"} << QStringList{} << 0 << "--export-notices FOLDER|--all"
            << "";
        QTest::newRow("next number for a named slip type, full width with hyphens")
            << QStringList{"--data-dir",  "<tmp>/n1",        "--next-number", "４４４４－１３７５－８７０３",
                           "--slip-type", "配達指定日(連続)"}
            << QStringList{} << 0 << "「配達指定日(連続)」の次の伝票番号を 4444-1375-8703 にしました\n"
            << "";
        QTest::newRow("next number for the slip type used last")
            << QStringList{"--data-dir", "<tmp>/n2", "--next-number", "4444 1375 8703"} << QStringList{} << 0
            << "「発払　着払(手差し)」の次の伝票番号を 4444-1375-8703 にしました\n"
            << "";
        QTest::newRow("next number with a wrong check digit")
            << QStringList{"--data-dir", "<tmp>/n3", "--next-number", "4444-1375-8704"} << QStringList{} << 2
            << ""
            << "rova-yamato: 伝票番号「4444-1375-8704」のチェック数字 (最後の桁) が違います: 4 ではなく 3 "
               "のはずです";
        QTest::newRow("next number too short")
            << QStringList{"--next-number", "44441375870"} << QStringList{} << 2 << ""
            << "rova-yamato: 伝票番号は12桁です (「44441375870」は 11 桁)";
        QTest::newRow("next number for an unknown slip type")
            << QStringList{"--next-number", "444413758703", "--slip-type", "ネコ"} << QStringList{} << 2 << ""
            << "rova-yamato: 送り状の種類「ネコ」はありません (発払　着払(手差し)、";
        QTest::newRow("slip type alone")
            << QStringList{"--slip-type", "配達指定日(連続)"} << QStringList{} << 2 << ""
            << "rova-yamato: --slip-type は --next-number と一緒に指定してください";
        QTest::newRow("no display set") << QStringList{} << QStringList{} << 1 << ""
                                        << "rova-yamato: 画面に接続できません: DISPLAY を確認してください (";
        QTest::newRow("display that does not answer")
            << QStringList{} << QStringList{"DISPLAY=:97"} << 1 << ""
            << "rova-yamato: 画面に接続できません: DISPLAY を確認してください (qt.qpa.xcb: could not connect "
               "to display :97)\n";
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);

        // No display at all unless a row names one; the desktop's own settings stay out of reach.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "ROVA_DATA_DIR", "ROVA_DATABASE", "XDG_CONFIG_HOME"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        for (const QString& entry : environment) {
            const QString name = entry.section(QLatin1Char('='), 0, 0);
            env.insert(name, filled(entry.section(QLatin1Char('='), 1)));
        }
        for (QString& argument : arguments)
            argument = filled(argument);

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ROVA_TEST_BIN "/rova-yamato"), arguments);
        QVERIFY(program.waitForFinished(20000));
        const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort, no core
        QVERIFY2(program.exitCode() == status, qPrintable(stdErr));
        for (const auto& [stream, expected] :
             {std::pair{stdOut, filled(out)}, std::pair{stdErr, filled(err)}}) {
            if (expected.isEmpty())
                QVERIFY2(stream.isEmpty(), qPrintable(stream));
            for (const QString& piece : expected.split(QLatin1Char('|'), Qt::SkipEmptyParts))
                QVERIFY2(stream.contains(piece), qPrintable(stream));
        }
        if (status == 1)
            QCOMPARE(stdErr.count(QLatin1Char('\n')), 1);
    }

    // A second start hands over to the running copy and ends at once with status 0, no box waiting
    // for a click, whatever data folder and whichever runtime folder each copy sees.
    void secondStartHandsOverAndEnds_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("sameRuntime"); // false: one from the desktop menu, one from a terminal
        QTest::newRow("default data folder") << QStringList{} << true;
        QTest::newRow("default data folder, another runtime folder") << QStringList{} << false;
        QTest::newRow("an existing data folder") << QStringList{"--data-dir", "<tmp>/existing"} << true;
        QTest::newRow("a new data folder") << QStringList{"--data-dir", "<tmp>/new/data"} << false;
    }
    void secondStartHandsOverAndEnds()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, sameRuntime);
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("existing")));
        for (QString& argument : arguments)
            argument.replace(QStringLiteral("<tmp>"), scratch.path());
        const QString dataFolder = arguments.isEmpty()
                                       ? scratch.filePath(QStringLiteral("home/.config/rova-yamato"))
                                       : arguments.last();
        const auto environment = [&](const QString& runtime) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "ROVA_DATA_DIR", "XDG_CONFIG_HOME"})
                env.remove(QString::fromLatin1(name));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home")));
            QDir(scratch.path()).mkpath(runtime);
            QFile::setPermissions(scratch.filePath(runtime),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.filePath(runtime));
            return env;
        };
        QProcess first;
        first.setProcessEnvironment(environment(QStringLiteral("menu")));
        first.start(QStringLiteral(ROVA_TEST_BIN "/rova-yamato"), arguments);
        // The running copy notes in its lock where it listens once it does.
        const QString lock = QDir(dataFolder).filePath(QStringLiteral("rova_Yamato.lock"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(lock).size() > 0, 20000);

        QProcess second;
        second.setProcessEnvironment(
            environment(sameRuntime ? QStringLiteral("menu") : QStringLiteral("terminal")));
        second.start(QStringLiteral(ROVA_TEST_BIN "/rova-yamato"), arguments);
        const bool ended = second.waitForFinished(3000);
        first.terminate();
        first.waitForFinished(5000);
        QVERIFY2(ended, "the second copy did not end");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::NotRunning);
    }
};

QTEST_GUILESS_MAIN(TestExecutable)
#include "test_executable.moc"
