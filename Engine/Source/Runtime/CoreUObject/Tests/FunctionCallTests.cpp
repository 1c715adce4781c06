/*
 * Calls reflected functions by each route the test classes offer: ProcessEvent with a parameter
 * block, script events, validated server calls, dynamic delegates and networked calls. The tests
 * observe the outcome through plain fields on the vehicle, such as NumRacers, ImplementationCalls
 * and LastScoreReceived. The fixture makes a new vehicle for each test, so those counts start
 * afresh.
 */
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

class FunctionCallTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ProcessNewlyLoadedUObjects();
		// The failure reason is shared by the whole process, so one left by an earlier test would
		// otherwise show up here.
		RPC_ResetLastFailedReason();
		Vehicle = NewObject<UTestVehicle>();
	}

	UTestVehicle* Vehicle = nullptr;
};

TEST_F(FunctionCallTest, ProcessEventPassesParametersAndReturnsTheResult)
{
	// ProcessEvent receives only an address, so the members must match the function's parameters
	// in type and order, with the return value last. The result, 40 + 2 = 42, is written back into
	// this block.
	struct
	{
		int32 A;
		int32 B;
		int32 ReturnValue;
	} AddParms{40, 2, 0};
	Vehicle->ProcessEvent(Vehicle->FindFunctionChecked(FName(TEXT("AddNumbers"))), &AddParms);
	EXPECT_EQ(AddParms.ReturnValue, 42);

	struct
	{
		bool bOn;
	} HandbrakeParms{true};
	Vehicle->ProcessEvent(Vehicle->FindFunctionChecked(FName(TEXT("SetHandbrake"))), &HandbrakeParms);
	EXPECT_TRUE(Vehicle->bHandbrake);

	struct
	{
		UObject* WorldContextObject;
		FString Prefix;
		FString ReturnValue;
	} DescribeParms{Vehicle, TEXT("Seen: "), FString()};
	Vehicle->ProcessEvent(Vehicle->FindFunctionChecked(FName(TEXT("DescribeObject"))), &DescribeParms);
	EXPECT_EQ(DescribeParms.ReturnValue, TEXT("Seen: ") + Vehicle->GetName());
}

TEST_F(FunctionCallTest, EventWithoutImplementationReturnsZeroAndScriptSubclassImplementsIt)
{
	Vehicle->NumRacers = 3;
	EXPECT_EQ(Vehicle->GetScoreValue(), 0);
	Vehicle->CrossFinishLine();

	// Held through a base pointer, so the implementation has to be chosen by the object's class at
	// run time. With 3 racers it gives 300, where the plain vehicle gave 0.
	UTestVehicle* Script = NewObject<UTestScriptVehicle>();
	Script->NumRacers = 3;
	EXPECT_EQ(Script->GetScoreValue(), 300);
}

TEST_F(FunctionCallTest, ServerCallRunsItsImplementationOnlyWhenValidated)
{
	Vehicle->ServerSetRacers(4);
	EXPECT_EQ(Vehicle->NumRacers, 4);
	EXPECT_EQ(Vehicle->ImplementationCalls, 1);
	EXPECT_STREQ(RPC_GetLastFailedReason(), "");

	// Validation refuses -1 before the implementation runs, so the racers stay at 4 and the call
	// count at 1. The reason names the validating function.
	Vehicle->ServerSetRacers(-1);
	EXPECT_EQ(Vehicle->NumRacers, 4);
	EXPECT_EQ(Vehicle->ImplementationCalls, 1);
	EXPECT_STREQ(RPC_GetLastFailedReason(), "ServerSetRacers_Validate");
}

TEST_F(FunctionCallTest, DynamicDelegateCallsBoundFunctionsByName)
{
	UTestVehicle* Listener = NewObject<UTestVehicle>();
	Vehicle->OnScoreChanged.AddDynamic(Listener, &UTestVehicle::ReceiveScore);
	EXPECT_TRUE(Vehicle->OnScoreChanged.IsAlreadyBound(Listener, &UTestVehicle::ReceiveScore));
	Vehicle->OnScoreChanged.Broadcast(17);
	EXPECT_EQ(Listener->LastScoreReceived, 17);

	Vehicle->OnScoreChanged.RemoveDynamic(Listener, &UTestVehicle::ReceiveScore);
	// 99 must not arrive: the listener keeps the 17 from the earlier broadcast.
	Vehicle->OnScoreChanged.Broadcast(99);
	EXPECT_EQ(Listener->LastScoreReceived, 17);
	EXPECT_FALSE(Vehicle->OnScoreChanged.IsBound());
}

TEST_F(FunctionCallTest, NativeEventRunsItsImplementation)
{
	EXPECT_EQ(Vehicle->GetLapCount(), 3);
	UFunction* Function = Vehicle->FindFunctionChecked(FName(TEXT("GetLapCount")));
	EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Native | FUNC_Event | FUNC_BlueprintEvent));
}

TEST_F(FunctionCallTest, SingleDynamicDelegateReturnsTheBoundFunctionsResult)
{
	EXPECT_FALSE(Vehicle->LapScorer.IsBound());
	UTestVehicle* Scorer = NewObject<UTestVehicle>();
	Vehicle->LapScorer.BindDynamic(Scorer, &UTestVehicle::ScoreLap);
	EXPECT_TRUE(Vehicle->LapScorer.IsBound());
	EXPECT_EQ(Vehicle->LapScorer.Execute(4, TEXT("Ann")), 43);
}

TEST_F(FunctionCallTest, NetworkedCallsGoWhereTheCallspaceSays)
{
	Vehicle->ClientShowMessage(TEXT("Go!"));
	EXPECT_EQ(Vehicle->ImplementationCalls, 1);
	EXPECT_EQ(Vehicle->LastScoreReceived, 3);

	// This class sends its calls away instead of running them. Each is recorded as the function
	// name followed by its argument, and ImplementationCalls stays 0.
	UTestRemoteVehicle* Remote = NewObject<UTestRemoteVehicle>();
	Remote->ClientShowMessage(TEXT("Go!"));
	Remote->ServerSetRacers(2);
	EXPECT_EQ(Remote->ImplementationCalls, 0);
	ASSERT_EQ(Remote->SentCalls.Num(), 2);
	EXPECT_EQ(Remote->SentCalls[0], FString(TEXT("ClientShowMessage Go!")));
	EXPECT_EQ(Remote->SentCalls[1], FString(TEXT("ServerSetRacers 2")));
}

using FunctionCallDeathTest = FunctionCallTest;

// GoogleTest runs suites whose names end in DeathTest before the others. EXPECT_DEATH runs the
// statement in a child process, so the fatal error does not end the test program.
TEST_F(FunctionCallDeathTest, MissingFunctionIsFatal)
{
	EXPECT_DEATH(Vehicle->FindFunctionChecked(FName(TEXT("NoSuchEvent"))), "Failed to find function NoSuchEvent");
}
