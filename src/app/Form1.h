#pragma once

#include "app/Controls.h"
#include "app/Platform.h"
#include "bank/QuestionBank.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>

namespace zanmor {

inline const QString ApplicationTitle = QStringLiteral("Zanmor - Teszt");

// The main window: every control as plain values, the quiz state beside them, and the
// handlers as methods. Each group of handlers is defined in the folder of its subsystem.
class Form1 {
public:
    explicit Form1(Platform& platform);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // ---- Controls; their design places and captions are laid out in app/Form1Layout.cpp ----
    WindowSettings Window;

    // Choice of modes
    Control Command4, Command1, Command9, Command11;
    // Special categories of the general-rules mode
    Control Check2, Check3, Check4, Command6;
    // Question area
    Control Label1;
    ControlArray<0, 3> Label3;  // click box of option slot i + 1
    ControlArray<1, 3> Label2;  // option slots
    Control Picture1, Combo1, Command7, Label10, Label11, Label16, Label4;
    Line Line1, Line2, Line3, Line4, Line5, Line6;
    // Statistics and start number
    Control Shape1, Label7, Label5, Label6, Label8, Label13, Label14, Label15;
    Control Label9, Text1, Command10, Check1;
    // Pictures and credits
    Control Image1, Image2, Label12;
    // Bottom buttons
    Control Command2, Command3, Command8, Command5;
    // Hidden working lists
    Control List1, List2, List3, List4, List5, List6;
    Timer Timer1;

    // Every control and line, in drawing order (later ones on top).
    QList<Control*> Controls();
    QList<Line*> Lines();
    // Makes a button the default (Enter presses it) or not; one default at a time.
    void SetDefault(Control& button, bool isDefault);
    Control* DefaultButton();
    bool Unloaded = false;

    // ---- Quiz state ----
    zanmor::QuestionBank QuestionBank;
    QString ModeKey;
    std::int16_t CurrentIndex = 0;
    std::int16_t GoodCount = 0;
    std::int16_t BadCount = 0;
    std::int16_t ErrorPoints = 0;
    std::int16_t PointWeight = 0;
    std::int16_t ExamNumber = 0;
    bool StartPending = false;
    bool WantMotor = false;
    bool WantMgv = false;
    bool WantAuto = false;
    bool AnswerGiven = false;
    QString AnswerTime;
    // The exam's times of day, as text: seconds since midnight.
    QString QuestionStartTime;
    QString MinuteStartTime;
    QString ElapsedMinutes;

    // ---- Main window and start-up (app/Form1Startup.cpp) ----
    void Form_Load();
    void Form_MouseMove();
    void Command5_Click();

    // ---- About window and home-page link (app/AboutButtonAndLink.cpp) ----
    void Command8_Click();
    void Label12_MouseMove();
    void Label12_Click();

    // ---- Bank files (bank/BankFile.cpp) ----
    // The index after the last record read, or no value when the file could not be used: missing,
    // unreadable, not a regular file, too large, or without a question (the learner has then been
    // told).
    std::optional<int> LoadBankFile(const QString& fileName, BankFormat format, int firstIndex);
    void ShowFileNotFound(const QString& firstLine);
    void ShowUnusableBank(const QString& fileName, const QString& what);

    // ---- Mode control (practice/ModeControl.cpp) ----
    void Command1_Click();
    void Command9_Click();
    void Command4_Click();
    void Command6_Click();
    void Command2_Click();
    void Command10_Click();
    void Command3_Click();
    void Check1_Click();
    void Text1_Change();
    // Sets the start-number box as typing does; a changed text raises Text1_Change.
    void SetText1(const QString& text);

    // ---- Multiple-choice presenters (practice/MultipleChoice.cpp) ----
    void KerdesJE();
    void KerdesV();
    // Deals the record's options into the slots, sets the marker and re-letters the slots.
    void DealOptions(const QuestionRecord& record);

    // ---- General-rules presenter (practice/GeneralRules.cpp) ----
    void KerdesVE();
    // Whether the question at an index is one the learner asked for: special questions only
    // for the categories ticked at the start.
    bool PassesCategoryFilter(int index) const;

    // ---- Answer evaluation (practice/AnswerEvaluation.cpp) ----
    void Label3_Click(int Index);

    // ---- Crossing-order answers (crossing/CrossingAnswers.cpp) ----
    // Fills the list with the answer set the right order belongs to.
    void FillCrossingList(const QString& answer);
    void Combo1_Click();
    void Command7_Click();

    // ---- Exam setup (exam/ExamSetup.cpp) ----
    void Command11_Click();

    // ---- Exam question flow (exam/ExamFlow.cpp) ----
    void TesztK();

    // ---- Exam clock and time-out (exam/ExamClock.cpp) ----
    void Timer1_Timer();
    // Every answer handler calls it first: in the exam it stops the question's clock.
    void MarkExamAnswered();

    // ---- Exam verdict (exam/ExamVerdict.cpp) ----
    void ShowExamVerdict();

private:
    // The large layout, for screens taller than LargeScreenHeight (app/Form1Layout.cpp).
    void ApplyLargeLayout();
    // The statistics lines at their places on the exam screen, or back at their design places.
    void PlaceStatisticsLines(bool examScreen);
    // The exam's fixed pools in their hidden lists (exam/ExamFlow.cpp).
    void LayExamPools();

    struct PracticeMode;
    void StartPracticeRun(const PracticeMode& mode);
    struct PresenterFamily;
    void PresentMultipleChoice(const PresenterFamily& family);
    // The practice's next question: the typed number after "+", a random one, or the next in order.
    std::int16_t NextPracticeIndex(int randomRange);
    std::int16_t JumpIndex() const;
    // The index after the question on screen; past the loaded questions, the second one.
    std::int16_t SequentialIndex() const;
    // The three option rows: click box and option label.
    void SetOptionRowsVisible(bool visible);
    void SetClickBoxesEnabled(bool enabled);
    void HideMarks();
    // Loads kep/<bankPrefix><picture> into Picture1; on failure tells the learner and returns false.
    bool LoadQuestionPicture(const QString& bankPrefix, const QString& picture);
    // Shows the question at CurrentIndex under the given caption, as the general-rules bank asks;
    // false when its picture could not be shown (the learner has then been told).
    bool ShowGeneralRulesQuestion(const QString& caption, const QString& picturePrefix);
    // A message in place of the question when there is none to ask.
    void ShowNoQuestion(const QString& message);
    void ShowStatistics(bool withErrorPoints);
    // Locks an answered (or timed-out) question and opens the way on: "Ok." becomes the default.
    void FinishAnswer();
    // The question area of a run whose bank has loaded.
    void ShowQuestionArea();

    struct ExamBlock;
    // Fills the working pool for the block, without the questions this exam has asked while the
    // block keeps one to ask. False when the learner has left the exam meanwhile.
    bool FillExamPool(const ExamBlock& block, int run);
    // Copies the block's pool into the working pool, yielding once per entry and leaving out the
    // given indices. False when the learner has left the exam meanwhile.
    bool RefillExamPool(const ExamBlock& block, int run, const std::set<int>& leaveOut);
    bool IsUsableExamIndex(int index) const;
    bool HasUsableExamEntry() const;
    // The exam was left (or begun anew) while a handler yielded.
    bool ExamLeft(int run) const;
    void ShowExamOutOfQuestions();
    void TimeOut();
    // The question on screen is open: its 60 seconds and the elapsed time run from now.
    void StartExamQuestionClock();
    // After every answer and time-out: the verdict once the 50th question is over.
    void EndExamAfterLastQuestion();
    int ExamRun = 0;                   // counts the exams begun
    std::set<int> ExamAsked;           // indices of the questions this exam has put up
    std::optional<int> PresentingRun;  // the exam whose question TesztK is putting up

    Platform& Sys;
};

}  // namespace zanmor
