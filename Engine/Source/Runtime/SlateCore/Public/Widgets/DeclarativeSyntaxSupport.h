/*
 * Turns one C++ expression into a constructed widget by splitting it around a single operator,
 * <<=. On its right, a temporary FArguments is filled by chained setters, slots and bracketed
 * content that hand back the same FArguments, so the chain can go on. On its left, a temporary
 * TDecl owns the new widget and refers to the constructor arguments given to SNew. The operator
 * joins them: it passes the common arguments to SWidgetConstruct, then calls the widget's
 * Construct with the FArguments and the required arguments, and returns the shared reference. Both
 * temporaries end with the full expression, so a widget must copy out of InArgs whatever it keeps.
 */
#pragma once

// The declarative syntax that builds widget trees:
//
//   SNew(SBorder)                                    a new widget (TSharedRef<SBorder>), constructed with the
//   	.Padding(4)                                   arguments that follow it
//   	.ColorAndOpacity(this, &SMyWidget::GetColor)  an attribute bound to a const getter of a shared widget
//   	[                                             the default slot's content
//   		SNew(SVerticalBox)
//   		+ SVerticalBox::Slot().AutoHeight()[ SNew(STextBlock).Text(TEXT("Hi")) ]
//   	]
//   SAssignNew(MyBox, SVerticalBox)                  the same, also storing the widget in MyBox
//
// A widget declares its arguments between SLATE_BEGIN_ARGS(SMyWidget) and SLATE_END_ARGS() with
//   SLATE_ARGUMENT(Type, Name)        a plain value:      .Name(Value)
//   SLATE_STYLE_ARGUMENT(Type, Name)  a style record:     .Name(&Style), .Name(StyleSet, "StyleName")
//   SLATE_ATTRIBUTE(Type, Name)       a TAttribute<Type>: .Name(Value), .Name(Object, &Class::ConstGetter, Payload...)
//   SLATE_EVENT(DelegateType, Name)   a delegate:         .Name(Delegate), .Name(Object, &Class::Handler, Payload...)
//   SLATE_DEFAULT_SLOT(Args, Name)    content given with [ ]
//   SLATE_NAMED_SLOT(Args, Name)      content given with .Name()[ ]
//   SLATE_SUPPORTS_SLOT(SlotType)     slots given with +
// and receives them in `void Construct(const FArguments& InArgs)`, where member values are InArgs._Name.
// Every widget also takes the common arguments Visibility, IsEnabled, Cursor and Tag.
//
// Bindings given an object pointer are shared-pointer bindings: the object must already be held by a shared
// pointer (a widget is, from SNew on), and the binding does not keep it alive.

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "Styling/ISlateStyle.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

// Method-pointer types of a delegate's signature, with payload types after the call's own parameters.
template <typename DelegateType>
struct TSlateDelegateTraits;

// Matches only when the delegate type is itself a TBaseDelegate specialisation, for instance
// through a typedef. Another type, even a class derived from TBaseDelegate, falls to the primary
// template, which has no definition, and using it in SLATE_EVENT fails to compile.
template <typename RetType, typename... ParamTypes>
struct TSlateDelegateTraits<TBaseDelegate<RetType(ParamTypes...)>>
{
	// The call's parameters come first and the payload after them. A delegate void(int32) bound
	// with an FName payload therefore needs a method of type void (UserClass::*)(int32, FName).
	template <typename UserClass, typename... VarTypes>
	using TMethodPtr = RetType (UserClass::*)(ParamTypes..., VarTypes...);
	// Needed beside TMethodPtr because a pointer to a const method is a distinct type that does
	// not convert to a pointer to a non-const one.
	template <typename UserClass, typename... VarTypes>
	using TConstMethodPtr = RetType (UserClass::*)(ParamTypes..., VarTypes...) const;
	template <typename... VarTypes>
	using TFunctionPtr = RetType (*)(ParamTypes..., VarTypes...);
};

// Content of a default or named slot: the null widget until something is put there.
struct TAlwaysValidWidget
{
	// A TSharedRef has no empty state, so the slot must start with some widget. Construct can
	// therefore use the slot's Widget without a null check even when the caller gave no content.
	TAlwaysValidWidget() : Widget(SNullWidget::NullWidget) {}
	TSharedRef<SWidget> Widget;
};

// The short-lived object between .Name() and [ ]. It has no conversion back to the declaration, so
// writing .Name() without the brackets leaves the chain on this type, and the expression does not
// compile.
template <typename DeclarationType>
struct NamedSlotProperty
{
	NamedSlotProperty(DeclarationType& InOwnerDeclaration, TAlwaysValidWidget& InSlotContent)
	    : OwnerDeclaration(InOwnerDeclaration), SlotContent(InSlotContent)
	{
	}

	// Takes the finished child and returns the owning declaration rather than this object, so that
	// further arguments can follow the closing bracket.
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)
	{
		// Replaces what was there: when the same slot is filled twice in one chain, the later
		// child wins and the slot drops its reference to the earlier one.
		SlotContent.Widget = InChild;
		return OwnerDeclaration;
	}

	// Both members are references into the FArguments being filled, so this object must not
	// outlive the SNew expression that made it.
	DeclarationType& OwnerDeclaration;
	TAlwaysValidWidget& SlotContent;
};

// The arguments every widget takes.
template <typename WidgetType>
struct TSlateBaseNamedArgs
{
	// FArguments derives from this struct and is still incomplete when the struct is instantiated
	// as its base. Here the type may therefore be used only by reference or inside method bodies,
	// which are instantiated later; a member of this type or a sizeof at this level would not
	// compile.
	typedef typename WidgetType::FArguments WidgetArgsType;

	// Without arguments a widget is enabled and visible. The cursor attribute and the tag stay
	// default-constructed.
	TSlateBaseNamedArgs() : _IsEnabled(true), _Visibility(EVisibility::Visible) {}

	// Like the other setters here, returns the widget's own FArguments instead of this base. That
	// is what lets .IsEnabled(false).Padding(4) compile, since Padding is declared only in the
	// derived struct.
	WidgetArgsType& IsEnabled(const TAttribute<bool>& InAttribute)
	{
		_IsEnabled = InAttribute;
		return Me();
	}
	// type_identity_t keeps the method out of template deduction, so UserClass comes from the
	// object alone and the payload types from the trailing values. A getter inherited from a base
	// class then converts to the derived class's method pointer; if both parameters took part,
	// they would deduce two different classes and the overload would be dropped. Payload types
	// must match the method's parameters exactly: a payload of 3 deduces int, so a getter taking
	// float is not accepted.
	template <typename UserClass, typename... VarTypes>
	WidgetArgsType& IsEnabled(UserClass* InObject, std::type_identity_t<bool (UserClass::*)(VarTypes...) const> InMethod, VarTypes... Vars)
	{
		_IsEnabled = TAttribute<bool>(InObject, InMethod, Vars...);
		return Me();
	}
	// Takes a constant as well as a prepared attribute, since a plain EVisibility converts to one.
	// The overloads below build the attribute from an object and a const getter.
	WidgetArgsType& Visibility(const TAttribute<EVisibility>& InAttribute)
	{
		_Visibility = InAttribute;
		return Me();
	}
	template <typename UserClass, typename... VarTypes>
	WidgetArgsType& Visibility(UserClass* InObject, std::type_identity_t<EVisibility (UserClass::*)(VarTypes...) const> InMethod,
	                           VarTypes... Vars)
	{
		_Visibility = TAttribute<EVisibility>(InObject, InMethod, Vars...);
		return Me();
	}
	// A separate overload is needed for shared references: deduction does not look through
	// conversions, so a TSharedRef argument can never match the UserClass* parameter above.
	template <typename UserClass, typename... VarTypes>
	WidgetArgsType& Visibility(const TSharedRef<UserClass>& InObject,
	                           std::type_identity_t<EVisibility (UserClass::*)(VarTypes...) const> InMethod, VarTypes... Vars)
	{
		_Visibility = TAttribute<EVisibility>(InObject, InMethod, Vars...);
		return Me();
	}
	// The optional distinguishes having no cursor to ask for, an empty value, from asking for
	// EMouseCursor::None, which hides the cursor.
	WidgetArgsType& Cursor(const TAttribute<TOptional<EMouseCursor::Type>>& InAttribute)
	{
		_Cursor = InAttribute;
		return Me();
	}
	// A plain name, not an attribute: it is read once, when the widget is constructed, and cannot
	// be bound to a getter.
	WidgetArgsType& Tag(const FName& InTag)
	{
		_Tag = InTag;
		return Me();
	}

	// The downcast is valid only because SLATE_BEGIN_ARGS derives a widget's FArguments from this
	// template instantiated with that same widget. A hand-written FArguments must keep the
	// pairing, or the cast refers to an object of the wrong type.
	WidgetArgsType& Me() { return *static_cast<WidgetArgsType*>(this); }

	// The underscore keeps the value apart from its setter, as a member variable and a method of
	// one struct cannot share a name. The argument macros below follow the same pattern.
	TAttribute<bool> _IsEnabled;
	TAttribute<EVisibility> _Visibility;
	TAttribute<TOptional<EMouseCursor::Type>> _Cursor;
	FName _Tag;
};

// Stops in the middle of the constructor, so a constructor body must follow the macro, with an
// optional initialiser list before it: SLATE_BEGIN_ARGS(SMyWidget) : _Padding(4) {}. The typedef
// repeats the base's because, when the widget is a class template, unqualified names are not
// looked up in a dependent base; the setters write this->Me() for the same reason. The leading
// public: stays in force after SLATE_END_ARGS, so members declared next are public unless another
// access specifier follows.
#define SLATE_BEGIN_ARGS(WidgetType)                                                                                                       \
public:                                                                                                                                    \
	struct FArguments : public TSlateBaseNamedArgs<WidgetType>                                                                             \
	{                                                                                                                                      \
		typedef FArguments WidgetArgsType;                                                                                                 \
		FArguments()

// Closes the struct that SLATE_BEGIN_ARGS opened and supplies the semicolon itself.
#define SLATE_END_ARGS()                                                                                                                   \
	}                                                                                                                                      \
	;

// The value is copied into the arguments. A scalar or pointer argument has no defined value until
// its setter runs, so give it a default in the initialiser list after SLATE_BEGIN_ARGS. As with
// the other macros here, a type containing a comma, such as TMap<FName, int32>, would be split
// into two macro arguments and needs a typedef first.
#define SLATE_ARGUMENT(ArgType, ArgName)                                                                                                   \
	ArgType _##ArgName;                                                                                                                    \
	WidgetArgsType& ArgName(ArgType InArg)                                                                                                 \
	{                                                                                                                                      \
		_##ArgName = InArg;                                                                                                                \
		return this->Me();                                                                                                                 \
	}

// A style record, given directly or looked up by name in a style set (its type's default when the set lacks it).
#define SLATE_STYLE_ARGUMENT(ArgType, ArgName)                                                                                             \
	const ArgType* _##ArgName;                                                                                                             \
	WidgetArgsType& ArgName(const ArgType* InArg)                                                                                          \
	{                                                                                                                                      \
		_##ArgName = InArg;                                                                                                                \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	WidgetArgsType& ArgName(const ISlateStyle& InSlateStyle, const FName& StyleName, const ANSICHAR* Specifier = nullptr)                  \
	{                                                                                                                                      \
		_##ArgName = &InSlateStyle.GetWidgetStyle<ArgType>(StyleName, Specifier);                                                          \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	WidgetArgsType& ArgName(const ISlateStyle* InSlateStyle, const FName& StyleName, const ANSICHAR* Specifier = nullptr)                  \
	{                                                                                                                                      \
		return ArgName(*InSlateStyle, StyleName, Specifier);                                                                               \
	}

// The object-pointer and TSharedRef setters build the attribute directly, while _Raw and _UObject
// name the delegate kind themselves. Those two need their own names because they also take a
// UserClass*, which overload resolution could not tell apart from the first kind. A _Raw binding
// holds a plain pointer, so the object must outlive the attribute. The getter must be const and
// return exactly AttrType: for an attribute of FString, a getter returning const FString& does not
// match, because method pointers do not convert between return types.
#define SLATE_ATTRIBUTE(AttrType, AttrName)                                                                                                \
	TAttribute<AttrType> _##AttrName;                                                                                                      \
	WidgetArgsType& AttrName(const TAttribute<AttrType>& InAttribute)                                                                      \
	{                                                                                                                                      \
		_##AttrName = InAttribute;                                                                                                         \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename UserClass, typename... VarTypes>                                                                                    \
	WidgetArgsType& AttrName(UserClass* InUserObject, std::type_identity_t<AttrType (UserClass::*)(VarTypes...) const> InFunc,             \
	                         VarTypes... Vars)                                                                                             \
	{                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>(InUserObject, InFunc, Vars...);                                                                 \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename UserClass, typename... VarTypes>                                                                                    \
	WidgetArgsType& AttrName(const TSharedRef<UserClass>& InUserObject,                                                                    \
	                         std::type_identity_t<AttrType (UserClass::*)(VarTypes...) const> InFunc, VarTypes... Vars)                    \
	{                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>(InUserObject, InFunc, Vars...);                                                                 \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename UserClass, typename... VarTypes>                                                                                    \
	WidgetArgsType& AttrName##_Raw(UserClass* InUserObject, std::type_identity_t<AttrType (UserClass::*)(VarTypes...) const> InFunc,       \
	                               VarTypes... Vars)                                                                                       \
	{                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateRaw(InUserObject, InFunc, Vars...));               \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename UserClass, typename... VarTypes>                                                                                    \
	WidgetArgsType& AttrName##_UObject(UserClass* InUserObject, std::type_identity_t<AttrType (UserClass::*)(VarTypes...) const> InFunc,   \
	                                   VarTypes... Vars)                                                                                   \
	{                                                                                                                                      \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateUObject(InUserObject, InFunc, Vars...));           \
		return this->Me();                                                                                                                 \
	}

// The handler's type is worked out from the delegate's signature through TSlateDelegateTraits, so
// its return type and parameters must match exactly, payload last. With an object pointer both
// const and non-const handlers are accepted; the TSharedRef, _Raw and _UObject setters take
// non-const ones. _Lambda stores the functor with its captures, and a pointer captured there is
// not tracked, so its target must live as long as the delegate may be called. An event the caller
// leaves out stays a default-constructed, unbound delegate, which the widget has to allow for when
// it fires the event.
#define SLATE_EVENT(DelegateName, EventName)                                                                                               \
	DelegateName _##EventName;                                                                                                             \
	WidgetArgsType& EventName(const DelegateName& InDelegate)                                                                              \
	{                                                                                                                                      \
		_##EventName = InDelegate;                                                                                                         \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename UserClass, typename... VarTypes>                                                                                    \
	WidgetArgsType& EventName(                                                                                                             \
	    UserClass* InUserObject,                                                                                                           \
	    std::type_identity_t<typename TSlateDelegateTraits<DelegateName>::template TMethodPtr<UserClass, VarTypes...>> InFunc,             \
	    VarTypes... Vars)                                                                                                                  \
	{                                                                                                                                      \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Vars...);                                                              \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename UserClass, typename... VarTypes>                                                                                    \
	WidgetArgsType& EventName(                                                                                                             \
	    UserClass* InUserObject,                                                                                                           \
	    std::type_identity_t<typename TSlateDelegateTraits<DelegateName>::template TConstMethodPtr<UserClass, VarTypes...>> InFunc,        \
	    VarTypes... Vars)                                                                                                                  \
	{                                                                                                                                      \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Vars...);                                                              \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename UserClass, typename... VarTypes>                                                                                    \
	WidgetArgsType& EventName(                                                                                                             \
	    const TSharedRef<UserClass>& InUserObject,                                                                                         \
	    std::type_identity_t<typename TSlateDelegateTraits<DelegateName>::template TMethodPtr<UserClass, VarTypes...>> InFunc,             \
	    VarTypes... Vars)                                                                                                                  \
	{                                                                                                                                      \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Vars...);                                                              \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename UserClass, typename... VarTypes>                                                                                    \
	WidgetArgsType& EventName##_Raw(                                                                                                       \
	    UserClass* InUserObject,                                                                                                           \
	    std::type_identity_t<typename TSlateDelegateTraits<DelegateName>::template TMethodPtr<UserClass, VarTypes...>> InFunc,             \
	    VarTypes... Vars)                                                                                                                  \
	{                                                                                                                                      \
		_##EventName = DelegateName::CreateRaw(InUserObject, InFunc, Vars...);                                                             \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename UserClass, typename... VarTypes>                                                                                    \
	WidgetArgsType& EventName##_UObject(                                                                                                   \
	    UserClass* InUserObject,                                                                                                           \
	    std::type_identity_t<typename TSlateDelegateTraits<DelegateName>::template TMethodPtr<UserClass, VarTypes...>> InFunc,             \
	    VarTypes... Vars)                                                                                                                  \
	{                                                                                                                                      \
		_##EventName = DelegateName::CreateUObject(InUserObject, InFunc, Vars...);                                                         \
		return this->Me();                                                                                                                 \
	}                                                                                                                                      \
	template <typename FunctorType, typename... VarTypes>                                                                                  \
	WidgetArgsType& EventName##_Lambda(FunctorType&& InFunctor, VarTypes... Vars)                                                          \
	{                                                                                                                                      \
		_##EventName = DelegateName::CreateLambda(std::forward<FunctorType>(InFunctor), Vars...);                                          \
		return this->Me();                                                                                                                 \
	}

// Fills the same member from .SlotName()[ ] and from bare [ ], so if a chain uses both, the later
// one wins. Because the macro defines operator[] on the arguments, a widget can have just one
// default slot; a second use would define the operator twice. DeclarationType has to be the
// enclosing FArguments, as *this is bound to it by reference.
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName)                                                                                      \
	TAlwaysValidWidget _##SlotName;                                                                                                        \
	NamedSlotProperty<DeclarationType> SlotName()                                                                                          \
	{                                                                                                                                      \
		return NamedSlotProperty<DeclarationType>(*this, _##SlotName);                                                                     \
	}                                                                                                                                      \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)                                                                        \
	{                                                                                                                                      \
		_##SlotName.Widget = InChild;                                                                                                      \
		return *this;                                                                                                                      \
	}

// Unlike the default slot it adds no operator[], so a widget can declare several of these as long
// as their names differ.
#define SLATE_NAMED_SLOT(DeclarationType, SlotName)                                                                                        \
	TAlwaysValidWidget _##SlotName;                                                                                                        \
	NamedSlotProperty<DeclarationType> SlotName()                                                                                          \
	{                                                                                                                                      \
		return NamedSlotProperty<DeclarationType>(*this, _##SlotName);                                                                     \
	}

// The slots are made with `new` by SMyPanel::Slot(); the panel's Construct takes ownership of them.
#define SLATE_SUPPORTS_SLOT(SlotType)                                                                                                      \
	TArray<SlotType*> Slots;                                                                                                               \
	WidgetArgsType& operator+(SlotType& SlotToAdd)                                                                                         \
	{                                                                                                                                      \
		Slots.Add(&SlotToAdd);                                                                                                             \
		return this->Me();                                                                                                                 \
	}

// The construction in progress behind SNew and SAssignNew: the widget exists (in a shared pointer) before its
// Construct runs, so Construct can bind attributes and events to it.
template <typename WidgetType, typename... RequiredArgTypes>
class TDecl
{
public:
	// The parameter pack belongs to the class, so && here does not deduce anything: it reproduces
	// the value categories that MakeTDecl deduced. make_shared needs the widget to have an
	// accessible default constructor; whatever else it requires arrives through Construct.
	TDecl(const ANSICHAR* InType, RequiredArgTypes&&... InRequiredArgs)
	    : Widget(std::make_shared<WidgetType>()), RequiredArgs(std::forward<RequiredArgTypes>(InRequiredArgs)...)
	{
		// The name is the text written in SNew, so SNew(SBorder) gives the type "SBorder". It is
		// set before Construct runs, so code called from there already sees it.
		Widget->SetType(FName(InType));
	}

	// Assigns the caller's variable before <<= runs Construct, so code reached from Construct can
	// already use the variable, though the widget is not fully set up yet. The variable may point
	// to a base class of the widget. Returning a reference to this temporary works because it
	// lives until the end of the full expression.
	template <typename ExposeAsWidgetType>
	TDecl&& Expose(TSharedPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return std::move(*this);
	}
	// The same for a TSharedRef variable. Such a variable cannot be empty, so it must already
	// refer to some widget, which this assignment replaces.
	template <typename ExposeAsWidgetType>
	TDecl&& Expose(TSharedRef<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget.ToSharedRef();
		return std::move(*this);
	}

	// Callable only on a temporary, because it uses the declaration up: rvalue arguments are
	// forwarded to Construct, which may move from them, so a second call could find them emptied.
	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) &&
	{
		// Comes before Construct so that the common arguments are in place when the widget's own
		// code runs. In the other order they would arrive after whatever Construct had set.
		Widget->SWidgetConstruct(InArgs._IsEnabled, InArgs._Visibility, InArgs._Cursor, InArgs._Tag);
		// Unpacks the tuple into separate parameters after InArgs: SNew(SMyRow, Owner, 3) ends in
		// Construct(InArgs, Owner, 3). Moving the tuple and forwarding its elements keeps lvalues
		// as lvalues and temporaries as rvalues, so a move-only argument can be passed through. A
		// mismatch with Construct's parameters shows up as a compile error here, not at the SNew
		// that caused it.
		std::apply([this, &InArgs](auto&&... Required) { Widget->Construct(InArgs, std::forward<decltype(Required)>(Required)...); },
		           std::move(RequiredArgs));
		return Widget.ToSharedRef();
	}

private:
	// Keeps the widget alive during construction and lets go when the expression ends. A widget
	// whose SNew result is not stored, and to which nothing else took a shared reference, is
	// destroyed at that point.
	TSharedPtr<WidgetType> Widget;
	// References to the arguments of SNew, which outlive this declaration: both end with the SNew expression.
	std::tuple<RequiredArgTypes&&...> RequiredArgs;
};

// Lets the caller name WidgetType while the compiler deduces the remaining types. An lvalue
// argument deduces a reference type and a temporary a plain type, which is how the declaration
// knows later whether Construct may move from it.
template <typename WidgetType, typename... RequiredArgTypes>
TDecl<WidgetType, RequiredArgTypes...> MakeTDecl(const ANSICHAR* InType, RequiredArgTypes&&... InRequiredArgs)
{
	return TDecl<WidgetType, RequiredArgTypes...>(InType, std::forward<RequiredArgTypes>(InRequiredArgs)...);
}

// The expansion deliberately ends in an open, unparenthesised FArguments(): the text after
// SNew(...) attaches to it, and since <<= binds more loosely than ., [ ] and +, the whole chain is
// gathered before the operator applies. Since C++17 the right side of an assignment operator is
// also evaluated first, so in SNew(SVerticalBox) + SVerticalBox::Slot()[ SNew(STextBlock) ] the
// text block is fully constructed before the box is allocated. The ## removes the comma when there
// are no required arguments.
#define SNew(WidgetType, ...) MakeTDecl<WidgetType>(#WidgetType, ##__VA_ARGS__) <<= typename WidgetType::FArguments()
// ExposeAs must be a variable that already exists. It is assigned after the chained arguments have
// been evaluated and before Construct runs, so an argument in the same expression that reads it by
// value still gets the old value; a getter that reads it when called later sees the new widget.
#define SAssignNew(ExposeAs, WidgetType, ...)                                                                                              \
	MakeTDecl<WidgetType>(#WidgetType, ##__VA_ARGS__).Expose(ExposeAs) <<= typename WidgetType::FArguments()
