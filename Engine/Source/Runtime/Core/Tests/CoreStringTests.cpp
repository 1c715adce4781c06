/*
 * Pins down names, strings, containers and delegates by small examples with exact results.
 * Case-blind equality runs through it: names and strings that differ only in case are equal and
 * hash alike, so a map keyed by them finds and overwrites the same entry. Expected text is often
 * checked with EXPECT_STREQ, which is case-sensitive and so catches a wrong spelling that
 * comparing two FStrings would hide. The delegate tests share FTarget and AddPayload as receivers,
 * whose totals and return values show which arguments arrived.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(CoreNames, NumberSuffixIsSplitOff)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Plain;
		int32 Number;
	};
	// The stored number is the suffix plus one, leaving 0 to mean no suffix: Letter_2 gives 3 and
	// Letter_0 gives 1. Letter_02 stays whole because its leading zero could not be rebuilt from a
	// number, and _7 stays whole because nothing would be left before the underscore.
	const FCase Cases[] = {
	    {TEXT("Letter_2"), TEXT("Letter"), 3},     {TEXT("Letter_0"), TEXT("Letter"), 1}, {TEXT("Letter"), TEXT("Letter"), 0},
	    {TEXT("Letter_02"), TEXT("Letter_02"), 0}, {TEXT("Letter_"), TEXT("Letter_"), 0}, {TEXT("_7"), TEXT("_7"), 0},
	    {TEXT("Letter_x2"), TEXT("Letter_x2"), 0},
	};
	for (const FCase& Case : Cases)
	{
		const FName Name(Case.Text);
		EXPECT_STREQ(*Name.GetPlainNameString(), Case.Plain) << Case.Text;
		EXPECT_EQ(Name.GetNumber(), Case.Number) << Case.Text;
		EXPECT_STREQ(*Name.ToString(), Case.Text);
	}
	// The number passed here is the stored one, so 3 prints as _2.
	EXPECT_EQ(FName(TEXT("Letter_2")), FName(TEXT("Letter"), 3));
	EXPECT_NE(FName(TEXT("Letter_2")), FName(TEXT("Letter")));
}

TEST(CoreNames, CompareIgnoresCaseAndKeepsTheFirstSpelling)
{
	// The spelling check below holds only if nothing in the process made this name earlier with
	// other capitals.
	const FName First(TEXT("BuggyPawnTestName"));
	const FName Second(TEXT("buggypawntestname"));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(First.Compare(Second), 0);
	EXPECT_STREQ(*Second.ToString(), "BuggyPawnTestName");
	// By raw character codes B (66) would sort before a (97); ignoring case, alpha comes first.
	EXPECT_LT(FName(TEXT("alpha")).Compare(FName(TEXT("BETA"))), 0);
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(TEXT("None")).IsNone());
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	// FNAME_Find looks a name up without creating it, so this text must not be made into a name
	// elsewhere.
	EXPECT_TRUE(FName(TEXT("NeverMadeBefore"), FNAME_Find).IsNone());
	EXPECT_EQ(FName(NAME_None), FName());
}

TEST(CoreStrings, EqualityIgnoresCaseUnlessAsked)
{
	const FString Mixed = TEXT("Dunekart");
	EXPECT_TRUE(Mixed == TEXT("DUNEKART"));
	EXPECT_TRUE(Mixed == FString(TEXT("dunekart")));
	EXPECT_FALSE(Mixed.Equals(TEXT("dunekart"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Mixed.Equals(TEXT("dunekart"), ESearchCase::IgnoreCase));
	// Equal keys must hash equally, or a map lookup with other capitals would search the wrong
	// bucket.
	EXPECT_EQ(GetTypeHash(Mixed), GetTypeHash(FString(TEXT("DUNEKART"))));
	EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana")));
}

TEST(CoreStrings, SearchAndSlicing)
{
	const FString Text = TEXT("r.Shadow.CSM.MaxCascades");
	// The dots sit at indexes 1, 8 and 12; .csm matches at 8 only when case is ignored.
	EXPECT_EQ(Text.Find(TEXT(".csm")), 8);
	EXPECT_EQ(Text.Find(TEXT(".csm"), ESearchCase::CaseSensitive), INDEX_NONE);
	EXPECT_EQ(Text.Find(TEXT("."), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 12);
	FString Left;
	FString Right;
	// Searching from the end splits at index 12, and the separator goes to neither side.
	ASSERT_TRUE(Text.Split(TEXT("."), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_STREQ(*Left, "r.Shadow.CSM");
	EXPECT_STREQ(*Right, "MaxCascades");
	EXPECT_STREQ(*Text.Mid(2, 6), "Shadow");
	// The range covers -5 to 1 and is cut to the string, leaving indexes 0 and 1; the count does
	// not restart at 0.
	EXPECT_STREQ(*Text.Mid(-5, 7), "r.");
	EXPECT_STREQ(*Text.Mid(100), "");
	EXPECT_STREQ(*Text.Left(1), "r");
	EXPECT_STREQ(*Text.RightChop(13), "MaxCascades");
	EXPECT_TRUE(Text.StartsWith(TEXT("R.shadow")));
	EXPECT_TRUE(Text.EndsWith(TEXT("cascades")));

	TArray<FString> Parts;
	// The text has four pieces: a, empty, b, empty. Culling drops the empty ones and leaves two.
	// The second call replaces the old contents of Parts, as the join below shows.
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), true), 2);
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 4);
	EXPECT_STREQ(*FString::Join(Parts, TEXT("|")), "a||b|");
	EXPECT_STREQ(*FString(TEXT("a-b-A")).Replace(TEXT("a"), TEXT("x")), "x-b-x");
	EXPECT_STREQ(*FString(TEXT("  pad \t")).TrimStartAndEnd(), "pad");
	EXPECT_STREQ(*FString(TEXT("\"quoted\"")).TrimQuotes(), "quoted");
}

TEST(CoreStrings, FormattingAndPathJoins)
{
	EXPECT_STREQ(*FString::Printf("  GraphicsQuality %d", 2), "  GraphicsQuality 2");
	// 0.6f is passed as a double near 0.60000002, which %g cuts to six significant digits.
	EXPECT_STREQ(*FString::Printf("%g", 0.6f), "0.6");
	EXPECT_STREQ(*FString::SanitizeFloat(1.0), "1.0");
	EXPECT_STREQ(*FString::SanitizeFloat(0.6f), "0.6");
	EXPECT_STREQ(*FString::SanitizeFloat(-2.5), "-2.5");
	EXPECT_STREQ(*FString::FromInt(-42), "-42");
	// The operator adds a slash only when the left side is not empty and does not already end in a
	// slash or backslash.
	EXPECT_STREQ(*(FString(TEXT("Content/")) / TEXT("Slate")), "Content/Slate");
	EXPECT_STREQ(*(FString(TEXT("Content\\")) / TEXT("Slate")), "Content\\Slate");
	EXPECT_STREQ(*(FString(TEXT("Content")) / TEXT("Slate")), "Content/Slate");
	EXPECT_STREQ(*(FString() / TEXT("Slate")), "Slate");
}

TEST(CoreContainers, MapsKeepInsertionOrderAndFindByKey)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Zeta"), 1);
	Map.Add(TEXT("alpha"), 2);
	Map.Add(TEXT("Mid"), 3);
	// Equal to the existing key alpha, so the value becomes 4 while the first spelling and
	// position stay.
	Map.Add(TEXT("ALPHA"), 4);
	EXPECT_EQ(Map.Num(), 3);
	TArray<FString> Keys;
	Map.GetKeys(Keys);
	EXPECT_EQ(Keys, (TArray<FString>{TEXT("Zeta"), TEXT("alpha"), TEXT("Mid")}));
	ASSERT_NE(Map.Find(TEXT("Alpha")), nullptr);
	EXPECT_EQ(*Map.Find(TEXT("Alpha")), 4);
	EXPECT_EQ(Map.Remove(TEXT("zeta")), 1);
	EXPECT_EQ(Map.Find(TEXT("Zeta")), nullptr);
	EXPECT_EQ(Map.FindRef(TEXT("missing")), 0);
	// The missing entry is created as 0 before 5 is added.
	Map.FindOrAdd(TEXT("New")) += 5;
	EXPECT_EQ(Map.FindChecked(TEXT("new")), 5);

	// The number is part of a name's identity, so Letter and Letter_2 are separate keys.
	TMap<FName, int32> Names;
	Names.Add(FName(TEXT("Letter_2")), 1);
	Names.Add(FName(TEXT("Letter")), 2);
	EXPECT_EQ(Names.FindRef(FName(TEXT("LETTER_2"))), 1);
	EXPECT_EQ(Names.FindRef(FName(TEXT("letter"))), 2);

	TSet<int32> Set;
	for (const int32 Value : {5, 1, 5, 3})
	{
		Set.Add(Value);
	}
	// The repeated 5 is ignored and the first one keeps its place.
	EXPECT_EQ(Set.Array(), (TArray<int32>{5, 1, 3}));
}

namespace
{
// Multiplying the two arguments makes the total depend on both, so a lost or wrong payload changes
// it.
class FTarget : public TSharedFromThis<FTarget>
{
public:
	void Hit(int32 Amount, int32 Payload) { Total += Amount * Payload; }
	int32 Get() const { return Total; }
	int32 Total = 0;
};

int32 AddPayload(int32 Value, int32 Payload)
{
	return Value + Payload;
}

// These signatures list only what the caller passes; the second parameter of Hit and AddPayload is
// a payload fixed when binding.
DECLARE_DELEGATE_OneParam(FOnHit, int32);
DECLARE_DELEGATE_RetVal_OneParam(int32, FAddDelegate, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnHitMany, int32);
} // namespace

TEST(CoreDelegates, SharedPointerBindingGoesUnboundWhenTheObjectDies)
{
	FOnHit Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(1));
	TSharedPtr<FTarget> Target = MakeShared<FTarget>();
	Delegate.BindSP(Target.ToSharedRef(), &FTarget::Hit, 10);
	EXPECT_TRUE(Delegate.IsBound());
	EXPECT_TRUE(Delegate.IsBoundToObject(Target.Get()));
	Delegate.Execute(2);
	EXPECT_EQ(Target->Get(), 20);
	// The delegate does not keep the object alive, so dropping this pointer destroys the target
	// and unbinds the delegate.
	Target.Reset();
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(3));
}

TEST(CoreDelegates, StaticRawAndLambdaBindingsCarryPayloads)
{
	EXPECT_EQ(FAddDelegate::CreateStatic(&AddPayload, 5).Execute(1), 6);
	// A raw binding holds a bare pointer and cannot notice destruction, so Raw must outlive the
	// delegates that use it.
	FTarget Raw;
	FOnHit::CreateRaw(&Raw, &FTarget::Hit, 3).Execute(4);
	EXPECT_EQ(Raw.Total, 12);
	int32 Seen = 0;
	FOnHit::CreateLambda([&Seen](int32 Value, int32 Extra) { Seen = Value + Extra; }, 100).Execute(1);
	EXPECT_EQ(Seen, 101);
	FOnHit Bound = FOnHit::CreateRaw(&Raw, &FTarget::Hit, 1);
	Bound.Unbind();
	EXPECT_FALSE(Bound.IsBound());
}

TEST(CoreDelegates, MulticastCallsInOrderAndDropsDeadBindings)
{
	FOnHitMany Event;
	TArray<FString> Calls;
	TSharedPtr<FTarget> Target = MakeShared<FTarget>();
	Event.AddLambda([&Calls](int32 Value) { Calls.Add(FString::Printf("first %d", Value)); });
	const FDelegateHandle Second = Event.AddLambda([&Calls](int32 Value) { Calls.Add(FString::Printf("second %d", Value)); });
	Event.AddSP(Target.ToSharedRef(), &FTarget::Hit, 1);
	// Adds a binding while the broadcast is running; it must wait for the next broadcast, so the
	// first one records no late call.
	Event.AddLambda([&Calls, &Event](int32) { Event.AddLambda([&Calls](int32) { Calls.Add(TEXT("late")); }); });

	Event.Broadcast(7);
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("first 7"), TEXT("second 7")}));
	EXPECT_EQ(Target->Get(), 7);

	Calls.Reset();
	EXPECT_TRUE(Event.Remove(Second));
	Target.Reset();
	// The removed and dead bindings are skipped. The late binding added by the first broadcast now
	// runs, while the one added during this broadcast does not, giving exactly one late entry.
	Event.Broadcast(1);
	EXPECT_EQ(Calls, (TArray<FString>{TEXT("first 1"), TEXT("late")}));
	Event.Clear();
	EXPECT_FALSE(Event.IsBound());
}
