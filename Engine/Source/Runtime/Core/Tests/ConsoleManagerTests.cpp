/*
 * Checks console variables, commands and sinks, and the typed input that drives them. Most tests
 * go through the one process-wide manager, so they register objects under names of their own and
 * rely on the auto objects to unregister them at the end of the scope. Values are set through code
 * or through a typed line, then read back from the variable, from a callback or from the captured
 * log. The last test builds a separate manager to show that registries do not share objects.
 */
#include "CoreMinimal.h"
#include "HAL/ConsoleManager.h"
#include "HAL/IConsoleManager.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{
// Registered at static start-up, the way game units do it.
TAutoConsoleVariable<int32>
    CVarStaticQuality(TEXT("test.static.quality"), -1,
                      TEXT("Sets the quality\n-1:depends on settings (default,high)\n0:force low quality \n1:force high quality"),
                      ECVF_Default);

// Manager refers to the shared registry, so it is not reset between tests: a value set on
// CVarStaticQuality stays until something sets it again.
class FConsoleTest : public ::testing::Test
{
protected:
	IConsoleManager& Manager = IConsoleManager::Get();
	FLogCapture Log;
};
} // namespace

TEST_F(FConsoleTest, StaticRegistrationIsFoundIgnoringCase)
{
	IConsoleVariable* Variable = Manager.FindConsoleVariable(TEXT("TEST.Static.Quality"));
	ASSERT_NE(Variable, nullptr);
	EXPECT_EQ(Variable, &CVarStaticQuality.AsVariable());
	EXPECT_STREQ(Variable->GetHelp(),
	             "Sets the quality\n-1:depends on settings (default,high)\n0:force low quality \n1:force high quality");
	// Both accessors must lead to the same registry, whichever header a caller uses.
	EXPECT_EQ(&FConsoleManager::Get(), &Manager);
	// The name exists, but as a variable, so the search for commands must not return it.
	EXPECT_EQ(Manager.FindConsoleCommand(TEXT("test.static.quality")), nullptr);
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("test.static.missing")), nullptr);
}

TEST_F(FConsoleTest, TextSetsEveryType)
{
	TAutoConsoleVariable<int32> IntVar(TEXT("test.set.int"), 1, TEXT("int"));
	TAutoConsoleVariable<float> FloatVar(TEXT("test.set.float"), 1.0f, TEXT("float"));
	TAutoConsoleVariable<bool> BoolVar(TEXT("test.set.bool"), false, TEXT("bool"));
	TAutoConsoleVariable<FString> StringVar(TEXT("test.set.string"), TEXT("low"), TEXT("string"));

	struct FCase
	{
		IConsoleVariable* Variable;
		const TCHAR* Text;
		int32 ExpectedInt;
		float ExpectedFloat;
		const TCHAR* ExpectedString;
	};
	// The getters convert from the stored type, not from the text: "2.7" is cut to 2 in an int
	// variable, so GetFloat gives 2.0 as well. Text that is no number reads as 0 from a string
	// variable. Rows run in order on the same four variables, so the last row of each decides its
	// final value.
	const FCase Cases[] = {
	    {&IntVar.AsVariable(), TEXT("4"), 4, 4.0f, TEXT("4")},
	    {&IntVar.AsVariable(), TEXT("-1"), -1, -1.0f, TEXT("-1")},
	    {&IntVar.AsVariable(), TEXT("2.7"), 2, 2.0f, TEXT("2")},
	    {&IntVar.AsVariable(), TEXT("true"), 1, 1.0f, TEXT("1")},
	    {&FloatVar.AsVariable(), TEXT("0.6"), 0, 0.6f, TEXT("0.6")},
	    {&FloatVar.AsVariable(), TEXT("2.5"), 2, 2.5f, TEXT("2.5")},
	    {&FloatVar.AsVariable(), TEXT("1"), 1, 1.0f, TEXT("1")},
	    {&BoolVar.AsVariable(), TEXT("1"), 1, 1.0f, TEXT("true")},
	    {&BoolVar.AsVariable(), TEXT("off"), 0, 0.0f, TEXT("false")},
	    {&StringVar.AsVariable(), TEXT("High Detail"), 0, 0.0f, TEXT("High Detail")},
	    {&StringVar.AsVariable(), TEXT("3"), 3, 3.0f, TEXT("3")},
	};
	for (const FCase& Case : Cases)
	{
		Case.Variable->Set(Case.Text);
		EXPECT_EQ(Case.Variable->GetInt(), Case.ExpectedInt) << Case.Text;
		EXPECT_FLOAT_EQ(Case.Variable->GetFloat(), Case.ExpectedFloat) << Case.Text;
		EXPECT_STREQ(*Case.Variable->GetString(), Case.ExpectedString) << Case.Text;
	}
	// Left by the last float row, "1", and the last string row, "3".
	EXPECT_FLOAT_EQ(FloatVar.GetValueOnGameThread(), 1.0f);
	EXPECT_STREQ(*StringVar.GetValueOnGameThread(), "3");
}

TEST_F(FConsoleTest, NonNumericTextLeavesANumberAndWarns)
{
	TAutoConsoleVariable<int32> IntVar(TEXT("test.bad.int"), 5, TEXT("int"));
	IntVar->Set(TEXT("fast"));
	// Empty text is no number either and must also leave the 5 in place.
	IntVar->Set(TEXT(""));
	EXPECT_EQ(IntVar.GetValueOnGameThread(), 5);
	EXPECT_EQ(Log.Count(TEXT("'test.bad.int' ignored the value 'fast'"), ELogVerbosity::Warning, TEXT("LogConsoleManager")), 1);
}

TEST_F(FConsoleTest, IntViewReadsTheGameThreadValue)
{
	IConsoleVariable* Variable = Manager.FindConsoleVariable(TEXT("test.static.quality"));
	TConsoleVariableData<int32>* View = Variable->AsVariableInt();
	ASSERT_NE(View, nullptr);
	// A typed view is given only for the variable's own type; asking an int for a float view gives
	// null.
	EXPECT_EQ(Variable->AsVariableFloat(), nullptr);
	Variable->Set(TEXT("7"));
	// The view was fetched before the change, so it has to read the live value and not a copy.
	EXPECT_EQ(View->GetValueOnGameThread(), 7);
	EXPECT_EQ(CVarStaticQuality.GetValueOnGameThread(), 7);
	// Puts the shared variable back to the value it was registered with.
	Variable->Set(TEXT("-1"));
	EXPECT_EQ(View->GetValueOnGameThread(), -1);
}

TEST_F(FConsoleTest, GameThreadReadFromAnotherThreadIsReportedAndStillAnswers)
{
	// The test only makes sense if it runs on the game thread itself, so that the new thread is
	// the wrong one.
	ASSERT_TRUE(IsInGameThread());
	int32 Read = 0;
	std::thread Other([&Read]() { Read = CVarStaticQuality.GetValueOnGameThread(); });
	// Joining first makes it certain that Read is written before it is compared.
	Other.join();
	EXPECT_EQ(Read, CVarStaticQuality.GetValueOnGameThread());
	EXPECT_EQ(Log.Count(TEXT("read on another thread"), ELogVerbosity::Error), 1);
}

TEST_F(FConsoleTest, OnChangedRunsOncePerChange)
{
	TAutoConsoleVariable<float> Scale(TEXT("test.changed.scale"), 1.0f, TEXT("scale"));
	TArray<float> Seen;
	Scale->OnChangedDelegate().AddLambda([&Seen](IConsoleVariable* Variable) { Seen.Add(Variable->GetFloat()); });
	Scale->Set(TEXT("0.6"));
	// The same value again is no change, so the callback does not run: three sets give two entries
	// in Seen.
	Scale->Set(TEXT("0.6"));
	Scale->Set(0.25f);
	ASSERT_EQ(Seen.Num(), 2);
	EXPECT_FLOAT_EQ(Seen[0], 0.6f);
	EXPECT_FLOAT_EQ(Seen[1], 0.25f);
}

TEST_F(FConsoleTest, SinksRunOnceAfterChangesOnly)
{
	TAutoConsoleVariable<int32> First(TEXT("test.sink.first"), 0, TEXT(""));
	TAutoConsoleVariable<int32> Second(TEXT("test.sink.second"), 0, TEXT(""));
	// The sink's lambda refers to Calls, so Calls is declared first and outlives the sink.
	int32 Calls = 0;
	FAutoConsoleVariableSink Sink(FConsoleCommandDelegate::CreateLambda([&Calls]() { ++Calls; }));

	// Uses up any change still pending from earlier code. The second call must then leave the
	// count alone, which gives a firm starting point.
	Manager.CallAllConsoleVariableSinks();
	const int32 CallsBefore = Calls;
	Manager.CallAllConsoleVariableSinks();
	EXPECT_EQ(Calls, CallsBefore);

	// Two variables change before the next pass, yet the sink runs once, because it answers to the
	// pass and not to each change.
	First->Set(TEXT("1"));
	Second->Set(TEXT("2"));
	Manager.CallAllConsoleVariableSinks();
	EXPECT_EQ(Calls, CallsBefore + 1);
	Manager.CallAllConsoleVariableSinks();
	EXPECT_EQ(Calls, CallsBefore + 1);

	// First already holds 1, so this set must not wake the sink.
	First->Set(TEXT("1"));
	Manager.CallAllConsoleVariableSinks();
	EXPECT_EQ(Calls, CallsBefore + 1);

	Second->Set(TEXT("3"));
	Manager.CallAllConsoleVariableSinks();
	EXPECT_EQ(Calls, CallsBefore + 2);
}

TEST_F(FConsoleTest, LowerPrioritySetIsIgnored)
{
	TAutoConsoleVariable<int32> Var(TEXT("test.priority"), 0, TEXT(""));
	Var->Set(TEXT("3"), ECVF_SetByConsole);
	// Code ranks below the console, so the typed 3 stays and the refusal is logged at Log
	// verbosity, not as a warning.
	Var->Set(TEXT("1"), ECVF_SetByCode);
	EXPECT_EQ(Var.GetValueOnGameThread(), 3);
	EXPECT_EQ(Log.Count(TEXT("'SetByCode' was ignored"), ELogVerbosity::Log, TEXT("LogConsoleManager")), 1);
	// A set of equal priority is accepted. Only a lower one is refused.
	Var->Set(TEXT("4"), ECVF_SetByConsole);
	EXPECT_EQ(Var.GetValueOnGameThread(), 4);
	// The mask picks the priority out of the flags, which hold other bits as well.
	EXPECT_EQ(Var->GetFlags() & ECVF_SetByMask, ECVF_SetByConsole);
}

TEST_F(FConsoleTest, SecondRegistrationKeepsTheFirstAndWarns)
{
	TAutoConsoleVariable<int32> First(TEXT("test.twice"), 1, TEXT("first help"));
	{
		// Names differing only in case are the same name. Second is attached to the existing
		// variable, and its default of 2 and its help text are discarded.
		TAutoConsoleVariable<int32> Second(TEXT("Test.Twice"), 2, TEXT("second help"));
		EXPECT_EQ(&Second.AsVariable(), &First.AsVariable());
		EXPECT_EQ(Second.GetValueOnGameThread(), 1);
	}
	EXPECT_EQ(Log.Count(TEXT("'Test.Twice' already exists"), ELogVerbosity::Warning, TEXT("LogConsoleManager")), 1);
	// Second has been destroyed by now, and that must not have unregistered the variable, which
	// still belongs to First.
	IConsoleVariable* Found = Manager.FindConsoleVariable(TEXT("test.twice"));
	ASSERT_NE(Found, nullptr);
	EXPECT_STREQ(Found->GetHelp(), "first help");
}

TEST_F(FConsoleTest, AutoObjectsUnregisterWhenDestroyed)
{
	{
		// The inner block ends the object's life, and its destructor must take the name out of the
		// registry.
		TAutoConsoleVariable<int32> Var(TEXT("test.scoped"), 1, TEXT(""));
		EXPECT_NE(Manager.FindConsoleVariable(TEXT("test.scoped")), nullptr);
	}
	EXPECT_EQ(Manager.FindConsoleVariable(TEXT("test.scoped")), nullptr);
}

TEST_F(FConsoleTest, ConsoleInputSetsAndReportsVariables)
{
	float Storage = 1.0f;
	// The variable works directly on Storage, which is declared first so that it outlives Ref.
	FAutoConsoleVariableRef Ref(TEXT("test.input.distance"), Storage, TEXT("How far\nin metres"));
	// A variable bound to outside storage offers no float view, although its value is a float.
	EXPECT_EQ(Ref->AsVariableFloat(), nullptr);

	// Ar is passed as the output and, like every FLogCapture, also listens to GLog. The counts of
	// 1 below show that each reply reaches it once.
	FLogCapture Ar;
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("TEST.INPUT.DISTANCE 0.6"), Ar, nullptr));
	EXPECT_FLOAT_EQ(Storage, 0.6f);
	EXPECT_EQ(Ref->GetFlags() & ECVF_SetByMask, ECVF_SetByConsole);
	EXPECT_EQ(Ar.Count(TEXT("test.input.distance = \"0.6\""), ELogVerbosity::Log, TEXT("LogConsoleResponse")), 1);

	// Forgets the first reply, which has the same text as the one expected next.
	Ar.Lines.Reset();
	// A name without a value is a question: the value stays as it is, and the reply adds the help
	// text.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("  test.input.distance  "), Ar, nullptr));
	EXPECT_FLOAT_EQ(Storage, 0.6f);
	EXPECT_EQ(Ar.Count(TEXT("test.input.distance = \"0.6\""), ELogVerbosity::Log, TEXT("LogConsoleResponse")), 1);
	EXPECT_EQ(Ar.Count(TEXT("How far"), ELogVerbosity::Log), 1);
	EXPECT_EQ(Ar.Count(TEXT("in metres"), ELogVerbosity::Log), 1);
}

TEST_F(FConsoleTest, ConsoleInputRefusesReadOnlyVariables)
{
	TAutoConsoleVariable<int32> Locked(TEXT("test.input.locked"), 2, TEXT(""), ECVF_ReadOnly);
	FLogCapture Ar;
	// True means that the input was recognised, not that the value was changed.
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.input.locked 5"), Ar, nullptr));
	EXPECT_EQ(Locked.GetValueOnGameThread(), 2);
	EXPECT_EQ(Ar.Count(TEXT("test.input.locked is read only"), ELogVerbosity::Log), 1);
	// Read only holds for typed input; code can still set the variable.
	Locked->Set(TEXT("5"));
	EXPECT_EQ(Locked.GetValueOnGameThread(), 5);
}

TEST_F(FConsoleTest, ConsoleInputRunsCommandsWithTheirArguments)
{
	int32 PlainRuns = 0;
	TArray<FString> SeenArgs;
	UWorld* SeenWorld = nullptr;
	FAutoConsoleCommand Plain(TEXT("test.cmd.plain"), TEXT("plain"),
	                          FConsoleCommandDelegate::CreateLambda([&PlainRuns]() { ++PlainRuns; }));
	FAutoConsoleCommand WithArgs(
	    TEXT("test.cmd.args"), TEXT("args"),
	    FConsoleCommandWithArgsDelegate::CreateLambda([&SeenArgs](const TArray<FString>& Args) { SeenArgs = Args; }));
	FAutoConsoleCommandWithWorldAndArgs WithWorld(
	    TEXT("test.cmd.world"), TEXT("world"),
	    FConsoleCommandWithWorldAndArgsDelegate::CreateLambda([&SeenWorld](const TArray<FString>&, UWorld* World) { SeenWorld = World; }));

	FLogCapture Ar;
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("Test.Cmd.Plain"), Ar, nullptr));
	EXPECT_EQ(PlainRuns, 1);
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.cmd.args one \"two words\" 3"), Ar, nullptr));
	// The command name is not among the arguments, and the quoted part counts as one, without its
	// quotes: one, two words, 3.
	ASSERT_EQ(SeenArgs.Num(), 3);
	EXPECT_STREQ(*SeenArgs[1], "two words");
	// Any distinct address will do, since the lambda only stores the pointer and the test only
	// compares it.
	UWorld* const FakeWorld = reinterpret_cast<UWorld*>(&PlainRuns);
	EXPECT_TRUE(Manager.ProcessUserConsoleInput(TEXT("test.cmd.world"), Ar, FakeWorld));
	EXPECT_EQ(SeenWorld, FakeWorld);
}

TEST_F(FConsoleTest, UnknownInputIsNotHandled)
{
	FLogCapture Ar;
	// An unknown name and a blank line both return false and print nothing.
	EXPECT_FALSE(Manager.ProcessUserConsoleInput(TEXT("test.nothing.here 1"), Ar, nullptr));
	EXPECT_FALSE(Manager.ProcessUserConsoleInput(TEXT("   "), Ar, nullptr));
	EXPECT_EQ(Ar.Lines.Num(), 0);
}

TEST_F(FConsoleTest, VisitsObjectsByPrefixInNameOrder)
{
	// Registered as b before a, so the order checked below can only come from sorting by name. The
	// prefix is given in capitals to show that case is ignored.
	TAutoConsoleVariable<int32> B(TEXT("test.visit.b"), 0, TEXT(""));
	TAutoConsoleVariable<int32> A(TEXT("test.visit.a"), 0, TEXT(""));
	TArray<FString> Names;
	Manager.ForEachConsoleObjectThatStartsWith(
	    FConsoleObjectVisitor::CreateLambda([&Names](const TCHAR* Name, IConsoleObject*) { Names.Add(Name); }), TEXT("TEST.VISIT."));
	ASSERT_EQ(Names.Num(), 2);
	EXPECT_STREQ(*Names[0], "test.visit.a");
	EXPECT_STREQ(*Names[1], "test.visit.b");
}

TEST(ConsoleManagerInstance, IsARegistryOfItsOwn)
{
	FConsoleManager Local;
	IConsoleVariable* Variable = Local.RegisterConsoleVariable(TEXT("local.only"), 3, TEXT("help"));
	ASSERT_NE(Variable, nullptr);
	EXPECT_EQ(Local.FindConsoleVariable(TEXT("LOCAL.ONLY")), Variable);
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("local.only")), nullptr);
	// No auto object owns this registration, so it is removed by hand through the pointer.
	Local.UnregisterConsoleObject(Variable);
	EXPECT_EQ(Local.FindConsoleVariable(TEXT("local.only")), nullptr);
}
