/*
 * Checks what TAttribute returns when it is unset, fixed, or bound to a method of a shared object.
 * The bound cases use a counter whose result changes with each run, so the value read also shows
 * how often the getter ran.
 */
#include "Misc/Attribute.h"

#include <gtest/gtest.h>

namespace
{
struct FCounter : public TSharedFromThis<FCounter>
{
	// Counts before returning, so the first run gives 1; Calls is mutable because the bound
	// getters are const.
	int32 GetNext() const { return ++Calls; }
	int32 GetScaled(int32 Factor) const { return ++Calls * Factor; }

	mutable int32 Calls = 0;
};

TEST(Attribute, UnsetGivesDefaults)
{
	const TAttribute<int32> Attribute;
	EXPECT_FALSE(Attribute.IsSet());
	EXPECT_EQ(Attribute.Get(), 0);
	EXPECT_EQ(Attribute.Get(7), 7);
}

TEST(Attribute, AFixedValueStaysPut)
{
	TAttribute<FString> Attribute(TEXT("PLAY"));
	EXPECT_TRUE(Attribute.IsSet());
	EXPECT_FALSE(Attribute.IsBound());
	EXPECT_EQ(Attribute.Get(), TEXT("PLAY"));
	EXPECT_EQ(Attribute.Get(TEXT("other")), TEXT("PLAY"));
}

TEST(Attribute, ABoundGetterRunsAtEveryGet)
{
	const TSharedRef<FCounter> Counter = MakeShared<FCounter>();
	const TAttribute<int32> Attribute = TAttribute<int32>::Create(TAttribute<int32>::FGetter::CreateSP(Counter, &FCounter::GetNext));
	EXPECT_EQ(Attribute.Get(), 1);
	EXPECT_EQ(Attribute.Get(), 2);
	EXPECT_EQ(Counter->Calls, 2);
}

TEST(Attribute, PayloadsFollowTheCallsOwnArguments)
{
	const TSharedRef<FCounter> Counter = MakeShared<FCounter>();
	// The 10 is stored with the binding and passed as Factor at each Get, giving 1 * 10, then 2 *
	// 10.
	const TAttribute<int32> Attribute(&Counter.Get(), &FCounter::GetScaled, 10);
	EXPECT_EQ(Attribute.Get(), 10);
	EXPECT_EQ(Attribute.Get(), 20);
}

TEST(Attribute, AGoneObjectLeavesTheLastValue)
{
	TSharedPtr<FCounter> Counter = MakeShared<FCounter>();
	TAttribute<int32> Attribute;
	Attribute.Bind(Counter.Get(), &FCounter::GetNext);
	EXPECT_EQ(Attribute.Get(), 1);
	// Drops the only owner, which the binding does not prevent. The next Get must repeat 1, since
	// another run would give 2.
	Counter.Reset();
	EXPECT_FALSE(Attribute.IsBound());
	EXPECT_EQ(Attribute.Get(), 1);
}

TEST(Attribute, SetReplacesABinding)
{
	const TSharedRef<FCounter> Counter = MakeShared<FCounter>();
	TAttribute<int32> Attribute(&Counter.Get(), &FCounter::GetNext);
	Attribute.Set(42);
	EXPECT_FALSE(Attribute.IsBound());
	EXPECT_EQ(Attribute.Get(), 42);
	EXPECT_EQ(Counter->Calls, 0);
}
} // namespace
